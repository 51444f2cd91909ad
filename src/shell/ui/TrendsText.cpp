/*
 * Play turns m_Text into m_Text_Char and starts Player, which moves a position through it in
 * UTF-16 units. At each step Reveal shows what that position has reached, and KeepEndInView fits
 * the scroll view to the label. The prepared text, the speed and the audio source are members, so
 * a second Play changes them under a routine that still runs.
 */
#include "shell/ui/TrendsText.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr char16_t IdeographicSpace = u'\u3000';
constexpr std::uint32_t MaxTextIndent = 1000;

bool IsFirstHalfOfPair(char16_t unit)
{
    // The first half of a surrogate pair lies in 0xD800 to 0xDBFF, so its top six bits decide:
    // 0xD83D gives 0xD800, while a second half such as 0xDE00 gives 0xDC00.
    return (unit & 0xfc00) == 0xd800;
}

} // namespace

ENGINE_REGISTER_TYPE(TrendsText);

void TrendsText::OnWake()
{
    m_Conetnt = Owner().GetComponent<Text>();
}

void TrendsText::OnEnabled()
{
    if (m_Enable)
        Play();
}

void TrendsText::Play(std::string text, std::shared_ptr<AudioClip> clip)
{
    m_Text = std::move(text);
    m_AudioClip = std::move(clip);
    Play();
}

void TrendsText::Play()
{
    suspend = false;
    const std::u16string indent(std::min(m_TextIndent, MaxTextIndent), IdeographicSpace);
    m_Text_Char = indent;
    for (const char16_t character : ToUtf16(m_Text))
    {
        // With an indent of 2, "a b", a line break and "c" become nine units: two blanks, a,
        // blank, b, the break, two blanks, c.
        m_Text_Char += character == u' ' ? IdeographicSpace : character;
        if (character == u'\n')
            m_Text_Char += indent;
    }
    if (m_AudioClip)
        PrepareVoice();
    StartRoutine(Player());
}

// Blanks count towards the pace although Reveal skips them: 60 units and a clip of 12 seconds give
// 5 units a second, and the text can end before the voice.
void TrendsText::PrepareVoice()
{
    if (!m_AudioSource)
        m_AudioSource = Owner().GetOrAddComponent<AudioSource>();
    m_AudioSource->clip = m_AudioClip;
    // Without both a text and a length there is no pace to take, and the speed stays.
    if (!m_Text_Char.empty() && m_AudioClip->Length() > 0)
        m_ShowSpeed = static_cast<float>(m_Text_Char.size()) / m_AudioClip->Length();
}

Routine TrendsText::Player()
{
    m_Conetnt->SetText("");
    co_await NextFrame{};
    if (m_AudioSource && m_AudioClip)
        m_AudioSource->Play();

    // It moves in fixed steps, the first at once, so the pace is the same at any frame rate.
    float position = 0;
    // `due` is the time still to wait before the next step. With steps of 0.02 and a frame of 0.05
    // seconds it falls from 0.02 to -0.03, so two steps run before the next wait.
    for (float due = 0; position <= static_cast<float>(m_Text_Char.size()); due += Time::FixedDeltaTime)
    {
        for (; due > 0; due -= Time::DeltaTime())
            co_await NextFrame{};
        // Steps go by during a pause without moving the position, so the text does not jump ahead
        // on Recovery.
        if (!suspend)
            position = Reveal(position + Time::FixedDeltaTime * m_ShowSpeed);
    }

    while (m_AudioSource && m_AudioSource->IsPlaying())
        co_await NextFrame{};
    if (m_AudioSource)
        m_AudioSource->DestroyNow();
    co_await NextFrame{};
    m_AudioSource = nullptr;
    // This comes last, so a handler can call Play again and the audio source prepared there is not
    // cleared by this routine.
    m_CallBack();
}

/// Shows the characters up to `position`, and answers that position moved past the blanks which follow.
float TrendsText::Reveal(float position)
{
    std::u16string shown;
    // For "a", two blanks and "b" at 0.5, a is shown, the blanks lift the position to 2.5, and b
    // ends the loop. The blanks themselves appear with the next call.
    for (std::size_t i = 0; i < m_Text_Char.size(); ++i)
    {
        const char16_t character = m_Text_Char[i];
        if (position >= static_cast<float>(i))
            shown += character;
        else if (character == u'\n' || character == IdeographicSpace)
            ++position;
        else
            break;
    }
    // Half a pair is no character, so it is held back until the position reaches its second half.
    if (!shown.empty() && IsFirstHalfOfPair(shown.back()))
        shown.pop_back();
    m_Conetnt->SetText(FromUtf16(shown));
    // The label must have its new text by now, because its preferred height is measured here.
    KeepEndInView();
    return position;
}

void TrendsText::KeepEndInView() const
{
    if (!m_ScrollView || !m_ScrollView->content)
        return;
    UiRect& content = *m_ScrollView->content;
    const float height = m_Conetnt->PreferredHeight();
    content.SetSizeDelta({content.SizeDelta().x, height});
    if (m_ScrollView->verticalScrollbar && height > m_ScrollView->Owner().GetRect()->SizeDelta().y)
        m_ScrollView->verticalScrollbar->SetValue(0);
}

void TrendsText::DeclareFields(Fields& fields)
{
    fields.Add("m_TextIndent", m_TextIndent)
        .Add("m_Text", m_Text)
        .Add("m_Enable", m_Enable)
        .Add("m_ShowSpeed", m_ShowSpeed)
        .Add("m_AudioClip", m_AudioClip)
        .Add("m_ScrollView", m_ScrollView);
}

} // namespace Zulmar
