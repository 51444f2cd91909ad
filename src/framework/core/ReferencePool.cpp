/*
 * Keeps released objects on one shelf per exact type and hands back the one shelved last. Take
 * makes the shelf even when it finds nothing, and Release keeps an object only if its type has
 * one.
 */
#include "framework/core/ReferencePool.h"

#include "engine/base/RestartHook.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Framework
{
namespace
{

std::unordered_map<std::type_index, std::vector<std::unique_ptr<Reusable>>> s_reusables;

const Engine::RestartHook s_dropReusables([] { s_reusables.clear(); });

} // namespace

void ReferencePool::Release(std::unique_ptr<Reusable> object)
{
    // Through this reference typeid yields the object's dynamic type, the same key that Acquire
    // asks for.
    Reusable& released = *object;
    released.Clear();
    if (const auto shelf = s_reusables.find(typeid(released)); shelf != s_reusables.end())
        shelf->second.push_back(std::move(object));
}

std::unique_ptr<Reusable> ReferencePool::Take(const std::type_info& type)
{
    std::vector<std::unique_ptr<Reusable>>& shelf = s_reusables[type];
    if (shelf.empty())
        return nullptr;
    std::unique_ptr<Reusable> object = std::move(shelf.back());
    shelf.pop_back();
    return object;
}

} // namespace Framework
