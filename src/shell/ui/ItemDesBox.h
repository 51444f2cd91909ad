#pragma once

#include "shell/ui/UIFormBase.h"

namespace Engine
{
class Image;
class Text;
class UiRect;
} // namespace Engine

namespace Zulmar
{

class ButtonExt;

/// The popup that describes an item. It only finds its parts, in this order, in the ComponentAutoBindTool on its
/// object; the hot-update module fills and drives them. A part that the tool lacks stays empty.
class ItemDesBox final : public UIFormBase
{
public:
    void OnInit(const std::any& userData) override;

    Engine::Ref<ButtonExt> mBtn_Close;
    Engine::Ref<Engine::Image> mImg_IconBg;
    Engine::Ref<Engine::Image> mImg_Icon;
    Engine::Ref<Engine::UiRect> mTrans_HeroStar;
    Engine::Ref<Engine::UiRect> mTrans_EquipStar;
    Engine::Ref<Engine::Image> mImg_HeroType;
    Engine::Ref<Engine::Image> mImg_Fragment;
    Engine::Ref<Engine::Text> mTxt_Name;
    Engine::Ref<Engine::Text> mTxt_Count;
    Engine::Ref<Engine::Text> mTxt_Title;
    Engine::Ref<Engine::Text> mTxt_Des;
    Engine::Ref<Engine::UiRect> mTrans_Btns;
    Engine::Ref<ButtonExt> mBtn_BulkSale;
    Engine::Ref<ButtonExt> mBtn_Use;
};

} // namespace Zulmar
