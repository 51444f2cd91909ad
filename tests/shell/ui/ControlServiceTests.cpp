/*
 * Checks two controls against the services of the booted shell. An accepted button click plays a
 * game sound found by the bare name of the button's clip, and a clicked link either raises a
 * notification or opens its address. The link test records both outcomes in one list, so their
 * order and the absence of extras are checked together.
 */
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/sound/SoundService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/core/GMNotification.h"
#include "shell/ui/ButtonExt.h"
#include "shell/ui/LinkImageText.h"
#include "support/Sounds.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;

using ControlServiceTest = Testing::ShellTest;

TEST_F(ControlServiceTest, AnAcceptedClickPlaysTheGamesSoundOfTheClipsName)
{
    const std::string sound = AssetUtility::GetSoundAsset("tap", "mp3");
    // 160000 samples at 8000 a second last 20 s, so the voice does not end before it is counted.
    project.Write(sound, Testing::WavFile(8000, std::vector<std::int16_t>(160000)));
    Boot();
    const Ref<ButtonExt> button = Add<ButtonExt>();
    button->soundClip = std::make_shared<AudioClip>();
    button->soundClip->name = "Elsewhere/tap.wav";
    // The wait lets the first click pass the button's interval; the second comes in the same frame
    // and is dropped, which leaves one voice.
    StepSeconds(1);
    button->OnPointerClick({});
    button->OnPointerClick({});

    const auto voices = [] { return GameEntry::Sound->Owner().GetComponentsInChildren<AudioSource>(); };
    ASSERT_TRUE(StepUntil([&] { return !voices().empty(); }));
    Step(2);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0]->clip->name, sound);
}

TEST_F(ControlServiceTest, ALinkToAGroupRaisesTheGameEventAndOpensNothing)
{
    Boot();
    const Ref<LinkImageText> label = Add<LinkImageText>();
    std::vector<std::string> heard;
    Device::Current().openUrl = [&](const std::string& url) { heard.push_back("open " + url); };
    GMNotification::AddNotification(GMEventID::JoinQQ,
                                    [&](const std::any& sender, const Framework::GameEventArgs& e)
                                    {
                                        EXPECT_EQ(std::any_cast<Ref<LinkImageText>>(sender), label);
                                        heard.push_back(
                                            std::any_cast<std::string>(static_cast<const GMEventArgs&>(e).UserData));
                                    });
    // An address containing a capital QQ raises the event with the text between its first and
    // second equals sign: k=45&v=6 gives 45&v, and no equals sign gives an empty string. Lower
    // case qq is opened as an ordinary address.
    for (const char* address : {"QQ=123", "http://a/QQ?k=45&v=6", "QQ", "http://a/qq=7"})
        label->onHrefClick(address);
    label->SetEnabled(false);
    label->onHrefClick("QQ=8");
    EXPECT_THAT(heard, testing::ElementsAre("123", "45&v", "", "open http://a/qq=7"));
}
