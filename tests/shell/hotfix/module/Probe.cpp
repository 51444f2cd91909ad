// Logs each call that it receives. Its entry type depends on GameEntry::ChannelCode at the time it is loaded.

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/module/TypeExport.h"
#include "shell/core/GameEntry.h"
#include "shell/hotfix/HotfixForm.h"

using namespace Engine;
using namespace Zulmar;

namespace
{

// The prefix must match the one that ProbeTest::TakeCalls looks for, or the tests see no calls.
template <class... Args>
void Note(std::string_view pattern, const Args&... args)
{
    Log::Info("probe " + Format(pattern, args...));
}

struct Entry
{
    static void Start() { Note("Start"); }
    static void Update(float elapsed, float real) { Note("Update {0} {1}", elapsed, real); }
    static void Quit() { Note("Quit"); }
    static void Pause(bool paused) { Note("Pause {0}", paused); }
    static void Focus(bool focused) { Note("Focus {0}", focused); }
    static void Shutdown()
    {
        Note("Shutdown");
        // Asks for a shutdown from within one, so that a loader which forwarded it again would log
        // a second line. Under the variant "quitting start" this call is what begins the shutdown.
        GameEntry::Shutdown(Framework::ShutdownType::None);
    }

    static void Fail() { throw Error("the probe fails"); }
    // Counts in a field of the shell instead of logging, since building a log line would allocate
    // and spoil the allocation test.
    static void CountFrame(float, float) { ++GameEntry::Channel; }
    // Exported under names that the loader expects to be static, to show that a member function
    // does not count as one.
    void NotStatic() { Note("NotStatic"); }
};

// Registers the entry type in the shape that the variant asks for. A name that matches no branch,
// such as "no entry", logs "loaded" and registers nothing, so the loader finds no type. The Export
// objects are temporaries, and the registration outlasts them.
bool ExportEntry(const std::string& variant)
{
    Note("loaded");
    using Export = TypeExport<Entry>;
    const std::string name = "Zulmar.Hotfix.HotfixGameEntry";
    const Export::Member start("Start", &Entry::Start);
    const Export::Member update("Update", &Entry::Update);

    if (variant == "full")
        Export(name, {start,
                      update,
                      {"Shutdown", &Entry::Shutdown},
                      {"OnApplicationQuit", &Entry::Quit},
                      {"OnApplicationPause", &Entry::Pause},
                      {"OnApplicationFocus", &Entry::Focus}});
    else if (variant == "small")
        Export(name, {start, update, {"Shutdown", &Entry::NotStatic}, {"onApplicationPause", &Entry::Pause}});
    else if (variant == "counting")
        Export(name, {start, {"Update", &Entry::CountFrame}});
    else if (variant == "no start")
        Export(name, {update, {"Start", &Entry::NotStatic}});
    else if (variant == "failing start")
        Export(name, {{"Start", &Entry::Fail}});
    else if (variant == "quitting start")
        Export(name, {update, {"Start", &Entry::Shutdown}});
    else if (variant == "two starts")
        Export(name, {start, start});
    return true;
}

// The initialiser runs while the library is being loaded, before the loader can look a type up.
// The value itself is not used; it exists to make the call happen.
const bool s_exported = ExportEntry(GameEntry::ChannelCode);

// Exports every step a form may forward and logs the form's visibility, which shows that the base
// has already done its part: visible=True in OnOpen, visible=False in OnPause and OnClose.
struct FullForm
{
    // Empty user data reads as 0. Data of a type other than int makes any_cast throw.
    static int Number(const std::any& userData) { return userData.has_value() ? std::any_cast<int>(userData) : 0; }

    void OnInit(Ref<HotfixForm> bridge, const std::any& userData)
    {
        // OnInit is the one step that is handed the bridge, so it is kept here for the later
        // steps, which dereference it.
        form = bridge;
        Note("OnInit {0} canvases={1}", Number(userData), form->AllCanvas.size());
    }
    void OnOpen(const std::any& userData) { Note("OnOpen {0} visible={1}", Number(userData), form->Visible()); }
    void OnClose(bool isShutdown, const std::any& userData)
    {
        Note("OnClose {0} {1} visible={2}", isShutdown, Number(userData), form->Visible());
    }
    void OnPause() { Note("OnPause visible={0}", form->Visible()); }
    void OnUpdate(float elapsed, float real) { Note("OnUpdate {0} {1}", elapsed, real); }
    void OnDepthChanged(int group, int depth) { Note("OnDepthChanged {0} {1}", group, depth); }
    // For the steps that stay with the base: each takes what the form logic's own step takes, so a call would show.
    void Never() { Note("Never"); }
    // OnRefocus carries user data, so it needs this signature to be callable at all.
    void NeverWithData(const std::any&) { Note("Never"); }

    Ref<HotfixForm> form;
};

// The form types are registered in each variant, unlike the entry type, so form tests do not
// depend on ChannelCode.
const TypeExport<FullForm> s_fullForm("Zulmar.Hotfix.Full", {{"OnInit", &FullForm::OnInit},
                                                             {"OnOpen", &FullForm::OnOpen},
                                                             {"OnClose", &FullForm::OnClose},
                                                             {"OnPause", &FullForm::OnPause},
                                                             {"OnUpdate", &FullForm::OnUpdate},
                                                             {"OnDepthChanged", &FullForm::OnDepthChanged},
                                                             {"OnResume", &FullForm::Never},
                                                             {"OnCover", &FullForm::Never},
                                                             {"OnReveal", &FullForm::Never},
                                                             {"OnRefocus", &FullForm::NeverWithData},
                                                             {"OnRecycle", &FullForm::Never}});

// Mixes static and member steps. The static OnInit is called, the static OnPause is not, and steps
// that are left out, such as OnClose, raise no error.
struct SmallForm
{
    static void OnInit(Ref<HotfixForm>, const std::any&) { Note("static OnInit"); }
    static void OnPause() { Note("static OnPause"); }
    void OnOpen(const std::any&) { Note("OnOpen number {0}", ++openings); }

    // Belongs to one instance: it goes on counting when a form is reused and starts again at 0 for
    // a new form.
    int openings = 0;
};

const TypeExport<SmallForm> s_smallForm("Zulmar.Hotfix.Small", {{"OnInit", &SmallForm::OnInit},
                                                                {"OnPause", &SmallForm::OnPause},
                                                                {"OnOpen", &SmallForm::OnOpen}});

} // namespace
