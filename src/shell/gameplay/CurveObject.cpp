/*
 * Registers an asset type whose single declared field is its curve.
 */
#include "shell/gameplay/CurveObject.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(CurveObject);

void CurveObject::DeclareFields(Fields& fields)
{
    fields.Add("curve", curve);
}

} // namespace Zulmar
