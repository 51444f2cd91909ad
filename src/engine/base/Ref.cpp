#include "engine/base/Ref.h"

#include "engine/base/Error.h"

#include <vector>

namespace Engine
{
namespace
{

struct SlotTable
{
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// Never freed: objects with static lifetime may die after anything else.
SlotTable& Slots()
{
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

std::uint32_t* ObjectId::s_generations = nullptr;

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.unused.empty())
    {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        ObjectId::s_generations = slots.generations.data();
    }
    m_id.slot = slots.unused.back();
    m_id.generation = slots.generations[m_id.slot];
    slots.unused.pop_back();
}

Object::~Object()
{
    MarkDead();
}

void Object::MarkDead()
{
    // A slot whose generations have run out is retired.
    if (IsAlive() && ++ObjectId::s_generations[m_id.slot] != 0)
        Slots().unused.push_back(m_id.slot);
}

void ThrowEmptyRef()
{
    throw Error("The object is missing or has been destroyed.");
}

} // namespace Engine
