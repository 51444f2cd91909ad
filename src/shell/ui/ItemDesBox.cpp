/*
 * Fills the popup's fields from the binding tool by position: the base form is initialised first,
 * then the list in OnInit gives each field its index, from mBtn_Close at 0 to mBtn_Use at 13, and
 * an object without the tool makes it throw.
 */
#include "shell/ui/ItemDesBox.h"

#include "engine/base/Error.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/core/ComponentBinding.h"
#include "shell/ui/ButtonExt.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

template <class... Parts>
void BindInOrder(ComponentAutoBindTool& tool, Ref<Parts>&... parts)
{
    // The comma fold runs from left to right, so the indices follow the order of the arguments.
    int index = 0;
    ((parts = tool.GetBindComponent<Parts>(index++)), ...);
}

} // namespace

ENGINE_REGISTER_TYPE(ItemDesBox);

void ItemDesBox::OnInit(const std::any& userData)
{
    UIFormBase::OnInit(userData);

    const auto tool = Owner().GetComponent<ComponentAutoBindTool>();
    if (!tool)
        throw Error("An ItemDesBox needs a ComponentAutoBindTool on its object.");
    BindInOrder(*tool, mBtn_Close, mImg_IconBg, mImg_Icon, mTrans_HeroStar, mTrans_EquipStar, mImg_HeroType,
                mImg_Fragment, mTxt_Name, mTxt_Count, mTxt_Title, mTxt_Des, mTrans_Btns, mBtn_BulkSale, mBtn_Use);
}

} // namespace Zulmar
