#include "app/ControlSurface.h"

#include "core/agent/MessageAgent.h"
#include "core/button/ButtonClass.h"
#include "core/events/ProcessState.h"
#include "core/primitives/KeyRoutingCtrl.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingScrollForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/KeyCodes.h"
#include "kit/display/Display.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/runtime/Object.h"
#include "kit/system/ConsoleText.h"
#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "kit/system/TimeLine.h"
#include "kit/views/ShownTexts.h"
#include "kit/views/TextFit.h"
#include "media/wrapper/MediaWrapper.h"
#include "menus/classic/ClassicSubMenu.h"
#include "menus/classic/ClassicSubMenuItem.h"
#include "menus/rows/SubMenuItemAdjust.h"
#include "menus/rows/SubMenuItemValue.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/harness/ScriptCommands.h"
#include "platform/sim/Simulation.h"
#include "platform/sim/VideoPicture.h"
#include "root/driver/KeyTable.h"
#include "root/driver/ScreenChecks.h"
#include "root/mainapp/Root.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace App {

namespace {

// How long (real time) a scripted run may take to settle before the script
// reports it and goes on: only a program that never stops working needs it.
constexpr int kSettleLimitMs = 120000;

// The open forms as the widget registry holds them, oldest (lowest) first.
void PrintOpenForms()
{
    auto* registry = MainApp::WidgetManager.Get();
    const int32_t count = registry ? registry->Length() : 0;
    std::printf("forms: %d open\n", count);
    for (int32_t n = 1; n <= count; ++n) {
        Structures::DuLinkNode* node = registry->GetNode(n);
        auto* form = Kit::Cast<Primitives::KeyRoutingForm>(node ? node->data.Get() : nullptr);
        if (form)
            std::printf("form %d: %s winid 0x%08X layer 0x%X at (%d, %d) size %d x %d\n", n, form->GetClass().Name,
                        static_cast<unsigned>(form->OnGetWinID()), static_cast<unsigned>(form->OnGetLayer()),
                        static_cast<int>(form->OnGetBounds().Left), static_cast<int>(form->OnGetBounds().Top),
                        static_cast<int>(form->OnGetBounds().Width()), static_cast<int>(form->OnGetBounds().Height()));
    }
}

// The form classes registered by name, which `open` reaches.
void PrintFormClasses()
{
    for (const Kit::Class* form : MainApp::FormClassesByName())
        std::printf("class: %s\n", form->Name);
}

// The number of text views on screen whose text does not fit, each named on
// a line of its own after the count.
void PrintClippedTexts()
{
    std::vector<std::string> lines;
    const int32_t count =
        Views::CountClippedTexts(rootObject.load(), [&lines](Views::Text* text, const Views::TextCheck& check) {
            lines.push_back(Views::DescribeClippedText(text, check));
        });
    std::printf("textfit: %d clipped\n", static_cast<int>(count));
    for (const std::string& line : lines)
        std::printf("textfit: %s\n", line.c_str());
}

// The value rows of the forms on screen: menu and quick-menu rows that show
// their option's value (a list value, or a slider's number), also those a
// page has scrolled out of its window. One line each: the row's caption and
// the value it shows, in the stacking order.
// A row that a scrolling page hides because it lies outside the page's
// window (its area for the rows), or that a sub-menu's wheel has turned out
// of its places (not the wheel's spare row).
bool ScrolledOut(Core::Group* group, Core::View* view)
{
    if (auto* wheel = Kit::Cast<MenuSystem::ClassicSubMenu>(group))
        return view != wheel->OnGetGhost();
    auto* page = Kit::Cast<Primitives::KeyRoutingScrollForm>(group);
    return page && !page->IsExcluded(view) && !page->GetPageArea().Contains(view->GetExtent());
}

void CollectValueRows(Core::Group* group, std::vector<std::string>& lines)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (!view || (!view->OnGetVisible() && !ScrolledOut(group, view)) || view->OnGetOpacity() == 0)
            continue;
        Views::Text* value = nullptr;
        if (auto* row = Kit::Cast<MenuSystem::SubMenuItemValue>(view))
            value = row->ValueText;
        else if (auto* adjust = Kit::Cast<MenuSystem::SubMenuItemAdjust>(view))
            value = adjust->ValueText;
        else if (auto* classic = Kit::Cast<MenuSystem::ClassicSubMenuItem>(view);
                 classic && (classic->OnGetIsItemValue() || classic->OnGetIsSlider()))
            value = classic->ValueText;
        else if (auto* quick = Kit::Cast<QuickMenu::QuickOptionItem>(view))
            value = quick->ValueText;
        else if (auto* slider = Kit::Cast<QuickMenu::QuickSliderItem>(view))
            value = slider->ValueText;
        if (value) {
            const std::string shown = value->OnGetVisible() ? value->OnGetString().ToUtf8() : std::string();
            lines.push_back(Kit::ConsoleText(Kit::Cast<::Button::ButtonClass>(view)->OnGetText().ToUtf8()) + " = " +
                            Kit::ConsoleText(shown));
        } else if (auto* inner = Kit::Cast<Core::Group>(view)) {
            CollectValueRows(inner, lines);
        }
    }
}

void PrintValueRows()
{
    std::vector<std::string> lines;
    if (Core::Group* root = rootObject.load(); root && root->OnGetVisible())
        CollectValueRows(root, lines);
    std::printf("values: %d rows\n", static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        std::printf("value: %s\n", line.c_str());
}

// The focus path from the root down: the class of every focused view, the
// innermost last, and the caption of each button on the way ("focus:
// MainApp::Standby > MainApp::ActiveApp > MenuSystem::MenuSystem >
// MenuSystem::PictureMenu > MenuSystem::SubMenuItemValueSelect "Color
// Temperature""): which row of which page the keys go to.
void PrintFocusPath()
{
    std::string line;
    Core::View* view = rootObject.load();
    while (auto* group = Kit::Cast<Core::Group>(view)) {
        view = group->OnGetFocus();
        if (!view)
            break;
        line += (line.empty() ? "" : " > ") + std::string(view->GetClass().Name);
        if (auto* button = Kit::Cast<::Button::ButtonClass>(view))
            line += " \"" + Kit::ConsoleText(button->OnGetText().ToUtf8()) + "\"";
    }
    std::printf("focus: %s\n", line.c_str());
}

// The rows of the form that has the keys (the innermost form on the focus
// path): its enabled controls in their order, which up and down follow (a
// sub-menu's spare row apart), one line each with the class, a button's
// caption, what activating it opens and whether it is greyed ("row:
// MenuSystem::SubMenuItem "Reset" -> NonMenuSystem::ConfirmMultiOptionDialog").
void PrintFormRows()
{
    Primitives::KeyRoutingForm* form = nullptr;
    Core::View* view = rootObject.load();
    while (auto* group = Kit::Cast<Core::Group>(view)) {
        if (auto* keyed = Kit::Cast<Primitives::KeyRoutingForm>(group))
            form = keyed;
        view = group->OnGetFocus();
    }
    std::vector<std::string> lines;
    auto* wheel = Kit::Cast<MenuSystem::ClassicSubMenu>(form);
    for (Forms::Ctrl* ctrl = form ? form->GetFirstCtrl() : nullptr; ctrl; ctrl = form->GetNextCtrl(ctrl)) {
        if (wheel && ctrl == wheel->OnGetGhost())
            continue;
        std::string line = ctrl->GetClass().Name;
        auto* button = Kit::Cast<::Button::ButtonClass>(ctrl);
        if (button)
            line += " \"" + Kit::ConsoleText(button->OnGetText().ToUtf8()) + "\"";
        if (auto* keyed = Kit::Cast<Primitives::KeyRoutingCtrl>(ctrl); keyed && keyed->OnGetNextState())
            line += std::string(" -> ") + keyed->OnGetNextState()->Name;
        if (button && button->OnGetIsDisabled())
            line += " greyed";
        lines.push_back(line);
    }
    std::printf("rows: %d in %s\n", static_cast<int>(lines.size()), form ? form->GetClass().Name : "no form");
    for (const std::string& line : lines)
        std::printf("row: %s\n", line.c_str());
}

// The texts on screen, in drawing order, after their count: what a test
// compares between the menu languages. Line feeds are shown as "\n".
void PrintShownTexts()
{
    std::vector<std::string> lines;
    Views::ForEachShownText(rootObject.load(), [&lines](Views::Text* text) {
        std::string line;
        for (char c : text->OnGetString().ToUtf8())
            line += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines.push_back(line);
    });
    std::printf("texts: %d shown\n", static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        std::printf("text: \"%s\"\n", line.c_str());
}

// Opens a form of a class registered by name as a menu opens it: a
// MSG_CHANGE_STATE to the non-menu system, whose ChangeState opens its own
// forms and hands the others on, with a RuziRiv::UserRefInt of `value` and
// the menus' origin tag. False, with a line, when no class has that name.
bool OpenForm(const std::string& name, int32_t value)
{
    const Kit::Class* formClass = Kit::FindClass(name);
    if (!formClass) {
        std::fprintf(stderr, "keyscript: open: no form class named %s (tvui --list-forms lists them)\n",
                     Kit::ConsoleText(name).c_str());
        return false;
    }
    Kit::NoCollection opening;
    auto* state =
        Kit::New<SubSystem::State>(formClass, Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_MENUSYSTEM));
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                          &NonMenuSystem::NonMenuSystem::ClassOf());
    return true;
}

// True when a view of exactly that class is in the tree under `view`.
bool ShowsViewOf(Core::View* view, const Kit::Class& viewClass)
{
    if (!view)
        return false;
    if (&view->GetClass() == &viewClass)
        return true;
    if (auto* group = Kit::Cast<Core::Group>(view))
        for (int32_t i = 0; i < group->ChildCount(); ++i)
            if (ShowsViewOf(group->ChildAt(i), viewClass))
                return true;
    return false;
}

// A whole decimal or hexadecimal ("0x...") number that fits 32 bits.
std::optional<int32_t> ScriptNumber(const std::string& word)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 0);
    if (word.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > UINT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// The index of the entry titled `title` in the media bridge's folder on
// screen, or -1.
int32_t EntryTitled(Media::MediaWrapper* bridge, const std::string& title)
{
    for (int32_t i = 0; i < bridge->GetMediaItemCount(); ++i)
        if (Media::MediaItem* item = bridge->GetMediaItem(i); item && item->Title.ToUtf8() == title)
            return i;
    return -1;
}

// The process's resident memory and its high-water mark (kB) from
// /proc/self/status, and the kit objects alive after a collection: what a
// long run watches for growth.
void PrintMemory()
{
    Kit::ReclaimMemory();
    long resident = 0;
    long highWater = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), status)) {
            std::sscanf(line, "VmRSS: %ld", &resident);
            std::sscanf(line, "VmHWM: %ld", &highWater);
        }
        std::fclose(status);
    }
    std::printf("memory: resident %ld kB, high-water %ld kB, live objects %zu\n", resident, highWater,
                Kit::LiveObjectCount());
    std::fflush(stdout);
}

}  // namespace

bool WakesTheSet(int platformCode, bool down)
{
    // Every key passes the set's receiver first, which tells the platform
    // that a viewer is there.
    if (down && platformCode >= 0)
        Sim::NoteRemoteKey();
    if (MainApp::KeyCodeForPlatformCode(platformCode) != Core::KEY_POWER || !Sim::InStandby())
        return false;
    if (down)
        Sim::WakeUp(1);
    return true;
}

bool ControlSurface::Load(const std::string& scriptPath, const std::string& shotsDirectory)
{
    std::string error;
    if (!Script_.Load(scriptPath, &error)) {
        std::fprintf(stderr, "tvui: %s\n", error.c_str());
        return false;
    }
    Shots_ = shotsDirectory;
    Loaded_ = true;
    return true;
}

// "open CLASS [NUMBER]": the form of that class opened by its name.
Sim::LineResult ControlSurface::OpenByName(const std::vector<std::string>& args)
{
    auto& display = Kit::Display::Instance();
    if (args.empty() || args.size() > 2)
        return Sim::LineResult::Failed;
    const std::optional<int32_t> value = args.size() == 2 ? ScriptNumber(args[1]) : 0;
    if (!value)
        return Sim::LineResult::Failed;
    // Found and opened, or reported: a class of no such name fails the
    // line, and a form the set does not open now (during first-time setup,
    // say) is declined. A form
    // that opens and at once hands over to the next (a device choice
    // with one device) was opened: it is looked for right after the
    // request and again once the program has settled.
    auto outcome = std::make_shared<std::atomic<int>>(0);  // 1 opened, 2 no such class, 3 nothing opened
    display.RunOnGuiThread([name = args[0], number = *value, outcome] {
        if (!OpenForm(name, number))
            *outcome = 2;
        else if (const Kit::Class* formClass = Kit::FindClass(name);
                 formClass && ShowsViewOf(rootObject.load(), *formClass))
            *outcome = 1;
    });
    Hooks_.Settle();
    display.RunOnGuiThread([name = args[0], outcome] {
        if (*outcome != 0)
            return;
        const Kit::Class* formClass = Kit::FindClass(name);
        const bool opened = formClass && ShowsViewOf(rootObject.load(), *formClass);
        if (!opened)
            std::fprintf(stderr, "keyscript: open: %s opened nothing\n", Kit::ConsoleText(name).c_str());
        *outcome = opened ? 1 : 3;
    });
    Hooks_.Settle();
    return *outcome == 1 ? Sim::LineResult::Done : *outcome == 2 ? Sim::LineResult::Failed : Sim::LineResult::Declined;
}

// "play MEDIUM/FOLDER/.../FILE": the file played alone from its folder.
Sim::LineResult ControlSurface::PlayFile(const std::vector<std::string>& args)
{
    auto& display = Kit::Display::Instance();
    // MEDIUM/FOLDER/.../FILE: the media bridge opens the medium for the
    // file's type, walks to its folder and plays the file alone, as a
    // browse list does; each folder's page comes a moment later.
    if (args.size() != 1)
        return Sim::LineResult::Failed;
    std::vector<std::string> parts;
    std::stringstream path(args[0]);
    for (std::string part; std::getline(path, part, '/');)
        if (!part.empty())
            parts.push_back(part);
    const int32_t type = parts.size() >= 2 ? Dorv::TypeOfFile(parts.back()) : 0;
    if (type == 0)
        return Sim::LineResult::Failed;
    auto found = std::make_shared<std::atomic<bool>>(true);
    auto step = [&](std::function<void(Media::MediaWrapper*)> work) {
        display.RunOnGuiThread([work = std::move(work)] { work(Media::Wrapper.Get()); });
        Hooks_.Settle();
        if (Hooks_.Wait)
            Hooks_.Wait(300);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    step([&, found](Media::MediaWrapper* bridge) {
        int32_t medium = -1;
        // A stick is named by its mount name here, whatever its label.
        const Kit::String mount = Kit::String::FromUtf8("/" + parts[0]);
        for (int32_t i = 0; i < bridge->GetMediumCount(); ++i) {
            Media::MediumDevice* device = bridge->GetMedium(i);
            if (device->Name.ToUtf8() == parts[0] || device->Uri.View().ends_with(mount.View()))
                medium = i;
        }
        if (medium < 0)
            *found = false;
        else
            bridge->RequestBrowseMedium(medium, type);
    });
    for (size_t i = 1; *found && i + 1 < parts.size(); ++i)
        step([&, i, found](Media::MediaWrapper* bridge) {
            const int32_t index = EntryTitled(bridge, parts[i]);
            if (index < 0 || !bridge->IsFolderItem(index))
                *found = false;
            else
                bridge->RequestBrowseFolder(bridge->GetMediaItem(index)->Uri, type);
        });
    if (*found)
        step([&, found](Media::MediaWrapper* bridge) {
            const int32_t index = EntryTitled(bridge, parts.back());
            if (index < 0 || bridge->IsFolderItem(index))
                *found = false;
            else
                bridge->RequestPlay(bridge->GetMediaItem(index), 4);
        });
    // A medium, folder or file the set does not find is declined.
    return found->load() ? Sim::LineResult::Done : Sim::LineResult::Declined;
}

void ControlSurface::Start(std::function<void()> quit)
{
    if (!Loaded_)
        return;
    auto& display = Kit::Display::Instance();
    auto& timeLine = Kit::TimeLine::Instance();
    Hooks_.PostKey = [&display](int code, bool down) {
        return WakesTheSet(code, down) || display.PostKey(Sim::PassedKeyCode(code), down);
    };
    if (timeLine.Virtual()) {
        // Virtual time: a line runs once every thread of the program waits
        // and none can go on; "wait" moves the time line on.
        Hooks_.Settle = [&timeLine] {
            if (!timeLine.Settle(kSettleLimitMs))
                std::fprintf(stderr, "keyscript: the program did not settle in time\n");
        };
        Hooks_.Wait = [&timeLine](int ms) {
            if (!timeLine.Advance(ms, kSettleLimitMs))
                std::fprintf(stderr, "keyscript: the program did not settle in time\n");
        };
    } else {
        Hooks_.Settle = [&display] {
            if (!display.Settle())
                std::fprintf(stderr, "keyscript: the program did not settle in time\n");
        };
    }
    Hooks_.Shot = [this, &display](const std::string& file) {
        // A bare file name goes into the shots folder, however that folder
        // was written ("out", "out/"); the line printed names it once-slashed.
        const bool bare = file.find('/') == std::string::npos;
        const std::string path = bare ? (std::filesystem::path(Shots_) / file).lexically_normal().string() : file;
        if (bare)
            Kit::MakeDirectories(Shots_);
        const bool ok = display.SaveScreenshot(path);
        if (ok)
            std::fprintf(stderr, "keyscript: wrote %s\n", path.c_str());
        return ok;
    };
    Hooks_.Quit = std::move(quit);
    // A breach of the checks names the line that was playing.
    if (MainApp::ScreenChecksEnabled())
        Hooks_.LineStarts = [](int number, const std::string& text) {
            MainApp::NoteScriptLine(number, Kit::ConsoleText(text));
        };
    Sim::AddScriptCommands(Hooks_);
    // The reports of the GUI's state, each printed on the GUI thread.
    static constexpr std::pair<const char*, void (*)()> Reports[] = {
        {"forms", PrintOpenForms},  {"classes", PrintFormClasses}, {"textfit", PrintClippedTexts},
        {"values", PrintValueRows}, {"focus", PrintFocusPath},     {"rows", PrintFormRows},
        {"texts", PrintShownTexts}, {"memory", PrintMemory},
    };
    for (const auto& [name, print] : Reports)
        Hooks_.Commands[name] = [this, &display, print](const std::vector<std::string>& args) {
            if (!args.empty())
                return Sim::LineResult::Failed;
            display.RunOnGuiThread(print);
            Hooks_.Settle();
            return Sim::LineResult::Done;
        };
    Hooks_.Commands["open"] = [this](const std::vector<std::string>& args) { return OpenByName(args); };
    Hooks_.Commands["disk"] = [](const std::vector<std::string>& args) {
        // A full disk: every file the set writes fails as ENOSPC fails it.
        if (args.size() != 1 || (args[0] != "full" && args[0] != "free"))
            return Sim::LineResult::Failed;
        Kit::SetWriteFault(args[0] == "full" ? ENOSPC : 0);
        return Sim::LineResult::Done;
    };
    Hooks_.Commands["picture"] = [](const std::vector<std::string>& args) {
        if (!args.empty())
            return Sim::LineResult::Failed;
        std::printf("picture: %s\n", Sim::VideoPicture::Instance().Label().c_str());
        std::fflush(stdout);
        return Sim::LineResult::Done;
    };
    Hooks_.Commands["play"] = [this](const std::vector<std::string>& args) { return PlayFile(args); };
    // Every line waits until the program has handled what came before.
    for (auto& [name, command] : Hooks_.Commands)
        command = [this, run = std::move(command)](const std::vector<std::string>& args) {
            Hooks_.Settle();
            return run(args);
        };
    // A headless script that ends without `quit` ends the run, saying so:
    // nothing else would. In a window the viewer plays on.
    Hooks_.Ended = [this, &display](const Sim::KeyScriptSummary& summary) {
        Summary_ = summary;
        if (summary.Quit || summary.Stopped)
            return;
        if (!display.IsHeadless()) {
            std::fprintf(stderr, "keyscript: the script ended without quit; the set runs on until Ctrl-C\n");
            return;
        }
        std::fprintf(stderr, "keyscript: the script ended without quit; the run ends here\n");
        Hooks_.Settle();
        Hooks_.Quit();
    };
    // The script starts once the GUI runs: keys sent earlier would be lost.
    Script_.Start(Hooks_, [&display, &timeLine] {
        const bool running =
            timeLine.Virtual() ? timeLine.Settle(kSettleLimitMs) && display.Events() : display.WaitUntilRunning(30000);
        if (!running)
            std::fprintf(stderr, "keyscript: the GUI did not start\n");
    });
}

void ControlSurface::Stop()
{
    Script_.Stop();
    Script_.Join();
}

}  // namespace App
