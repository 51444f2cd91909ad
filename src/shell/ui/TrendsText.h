#pragma once

#include "engine/ui/Text.h"

namespace Engine
{
class AudioClip;
class AudioSource;
class ScrollView;
} // namespace Engine

namespace Zulmar
{

/// A typewriter: reveals a text in the label on its object, at a set speed or in the time that a voice takes.
/// Spaces become ideographic ones and take no time.
class TrendsText : public Engine::SceneComponent
{
public:
    using CallBack = Engine::Signal<void()>;

    /// Starts to reveal m_Text. A reveal that is running goes on beside the new one: Stop it first.
    void Play();
    void Play(std::string text) { Play(std::move(text), nullptr); }
    void Play(std::string text, std::shared_ptr<Engine::AudioClip> clip);

    /// These hold and release the text, not the voice.
    void Pause() { suspend = true; }
    void Recovery() { suspend = false; }

    /// The label keeps what it shows, a voice goes on, and m_CallBack is not raised.
    void Stop() { StopAllRoutines(); }

    /// The reveal of what Play has prepared.
    Engine::Routine Player();

    void DeclareFields(Engine::Fields& fields) override;

    std::uint32_t m_TextIndent = 0; ///< Ideographic spaces before each line; at most 1000 count.
    std::string m_Text;
    bool m_Enable = false; ///< Whether it plays each time it is enabled.
    float m_ShowSpeed = 1; ///< Characters a second. Playing with a voice overwrites it.
    std::shared_ptr<Engine::AudioClip> m_AudioClip;

    /// When set, its content grows with the label and its last line stays in view.
    Engine::Ref<Engine::ScrollView> m_ScrollView;

    /// Raised when the whole text is shown and the voice has ended. The object's audio source is gone by then.
    CallBack m_CallBack;

protected:
    void OnWake() override;
    void OnEnabled() override;

private:
    void PrepareVoice();
    float Reveal(float position);
    void KeepEndInView() const;

    Engine::Ref<Engine::Text> m_Conetnt;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::u16string m_Text_Char;
    bool suspend = false;
};

} // namespace Zulmar
