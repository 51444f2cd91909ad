#include "../Page.h"
#include "shell/ui/CoinEffectMgr.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Both kinds of coin burst, in front of a parallax background.
class CoinsPage : public Page
{
    void Init() override
    {
        OnClick("FromButton", {Find<CoinEffectMgr>("FromButton").Get(), &CoinEffectMgr::StartEffect});
        OnClick("FromWorld", {this, &CoinsPage::BurstFromWorld});
    }

    void BurstFromWorld() const
    {
        Find("Mine")->GetTransform().SetPosition(Camera::Main()->ViewportToWorld({0.25f, 0.5f, 10}));
        Find<CoinEffectMgr>("Mine")->StartEffect();
    }
};

const PageEntry<CoinsPage> s_coinsPage("CoinsPage", "Coins");

} // namespace Zulmar::Hotfix
