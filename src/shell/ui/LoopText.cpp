/*
 * Scrolls two copies of a text to the left, a fixed distance apart, until enough rounds are
 * counted. SetText places the labels and resets the count, and OnFrame then moves both and lets
 * GoRound send the one in front to the back.
 */
#include "shell/ui/LoopText.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

void StartMarqueeLabel(Text& label, const std::string& text, float x)
{
    label.SetText(text);
    UiRect& rect = label.GetRect();
    // The text must be set before this, because the width is measured from it.
    rect.SetSize({label.PreferredWidth(), rect.LocalRect().height});
    label.GetTransform().SetLocalPosition({});
    rect.SetAnchoredPosition({x, 0});
}

} // namespace

ENGINE_REGISTER_TYPE(LoopText);

void LoopText::SetText(const std::string& text, float unitsPerSecond, float distance)
{
    if (!loopText1 || !loopText2)
        return;
    speed = unitsPerSecond;
    width = distance;
    StartMarqueeLabel(*loopText1, text, 0);
    StartMarqueeLabel(*loopText2, text, width);
    isPlay = true;
    currLoopNums = 0;
}

void LoopText::OnFrame()
{
    if (!isPlay || currLoopNums >= LoopsNum || !loopText1 || !loopText2)
        return;
    const Vector2 step(speed * Time::DeltaTime(), 0);
    Vector2 first = loopText1->GetRect().AnchoredPosition() - step;
    Vector2 second = loopText2->GetRect().AnchoredPosition() - step;
    // Both calls work on the same two variables, so the second sees where the first has put its
    // label.
    GoRound(first.x, second.x);
    GoRound(second.x, first.x);
    loopText1->GetRect().SetAnchoredPosition(first);
    loopText2->GetRect().SetAnchoredPosition(second);
}

void LoopText::GoRound(float& x, float otherX)
{
    if (x < otherX && otherX <= 0)
    {
        // Measured from the other label, not from a fixed place, so overshoot does not change the
        // gap: with a width of 100, labels at -101 and -1 become 99 and -1.
        x = otherX + width;
        ++currLoopNums;
    }
}

void LoopText::DeclareFields(Fields& fields)
{
    fields.Add("loopText1", loopText1)
        .Add("loopText2", loopText2)
        .Add("speed", speed)
        .Add("width", width)
        .Add("LoopsNum", LoopsNum);
}

} // namespace Zulmar
