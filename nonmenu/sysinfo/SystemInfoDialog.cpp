/*
 * Lays out the support page from a table of text rows and fills in the model and version each time
 * it opens. Number keys are collected unseen in CodeBuffer; every fourth digit triggers a
 * comparison with the code from the persistent store, and a match closes the page and changes to
 * the service menu. Initialize empties the buffer, so a half-typed code does not carry over to the
 * next opening.
 */
#include "nonmenu/sysinfo/SystemInfoDialog.h"

#include "core/persistent/PersistentData.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

// The text rows of the page, top to bottom. The model and version rows get
// their values when the page opens.
struct TextRow {
    // A pointer to member, so that one constant table serves whichever dialog instance is being
    // constructed.
    Kit::Ref<Views::Text> SystemInfoDialog::*View;
    Kit::Rect Bounds;
    const Resources::StringConstant* String;
    int32_t AlignH;
};

const TextRow TextRows[] = {
    {&SystemInfoDialog::TitleText, {279, 40, 435, 64}, &Strings::SID_SUPPORT_INFORMATION, Views::AlignCenter},
    {&SystemInfoDialog::USWebText, {30, 134, 365, 156}, &Strings::SID_SYSINFO_US_URL, Views::AlignLeft},
    {&SystemInfoDialog::USPhoneText, {30, 158, 196, 180}, &Strings::SID_SYSINFO_US_FONE, Views::AlignLeft},
    {&SystemInfoDialog::CanadaWebText, {30, 195, 352, 217}, &Strings::SID_SYSINFO_CANADA_URL, Views::AlignLeft},
    {&SystemInfoDialog::MexicoWebText, {30, 233, 405, 255}, &Strings::SID_SYSINFO_MEXICO_URL, Views::AlignLeft},
    {&SystemInfoDialog::MexicoPhoneText, {30, 256, 205, 278}, &Strings::SID_SYSINFO_MEXICO_FONE, Views::AlignLeft},
    {&SystemInfoDialog::OtherSupportText, {30, 295, 400, 317}, &Strings::SID_SYSINFO_OTHER_SUPP, Views::AlignLeft},
    {&SystemInfoDialog::InfoAvailableText, {30, 334, 358, 356}, &Strings::SID_SYSINFO_INFO_AVAIL, Views::AlignLeft},
    {&SystemInfoDialog::ModelText, {70, 363, 160, 385}, &Strings::SID_MODEL_NAME, Views::AlignLeft},
    {&SystemInfoDialog::VersionText, {70, 391, 191, 413}, &Strings::SID_SOFTWARE_VER, Views::AlignLeft},
};

// The introduction is a MultilineText, which the table's member pointer type cannot hold, so it is
// set up separately.
constexpr Kit::Rect IntroBounds {30, 76, 670, 136};

void SetUpText(Views::Text* view, Kit::Rect bounds, int32_t alignH)
{
    view->OnSetFont(Fonts::MediumFont);
    view->OnSetColor(Colors::DefaultTextColor);
    view->OnSetAlignH(alignH);
    view->OnSetAlignV(Views::AlignMiddle);
    view->OnSetBounds(bounds);
}

// Accepts just what TypeDigit can produce: "123" fails on length and "12a4" on its third
// character, since neither could ever be matched by typing.
bool IsFourDigits(const Kit::String& code)
{
    if (code.Length() != SystemInfoDialog::CodeLength)
        return false;
    for (int32_t n = 0; n < code.Length(); ++n)
        if (code.CharAt(n) < u'0' || code.CharAt(n) > u'9')
            return false;
    return true;
}

}  // namespace

SystemInfoDialog::SystemInfoDialog()
{
    OnSetBounds({0, 0, 702, 463});
    OnSetWidgetOrigin({130, 39});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_SYS_INFO));
    Body->OnSetBounds({19, 36, 685, 448});
    Body->OnSetColor(Colors::DefaultBgColor);
    Add(Body);
    SetUpText(IntroText, IntroBounds, Views::AlignLeft);
    // Has to follow SetUpText, which centres the text vertically.
    IntroText->OnSetAlignV(Views::AlignTop);
    IntroText->OnSetString(OptionDatabase::TextOf(&Strings::SID_SYSINFO_LINE));
    Add(IntroText);
    for (const TextRow& row : TextRows) {
        Views::Text* view = (this->*row.View).Get();
        SetUpText(view, row.Bounds, row.AlignH);
        view->OnSetAutoSize(true);
        view->OnSetString(OptionDatabase::TextOf(row.String));
        Add(view);
    }
}

Kit::XObject* SystemInfoDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        if (OnGetPrevState())
            EnterPrevState();
        else
            ClearAll();
        return this;
    }
    // Relies on the codes KEY_0 to KEY_9 being consecutive, so that the difference is the digit
    // itself.
    if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        TypeDigit(key.Code - Core::KEY_0);
        return this;
    }
    return BorderWidgetClass::HandleKeyDown(key);
}

void SystemInfoDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    CodeBuffer = Kit::String();
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpMask, OptionDatabase::TextOf(&Strings::SID_BACK));
    const Kit::String separator(": ");
    // Built anew from label, separator and value, not appended to the shown text, so reopening the
    // page does not repeat the value.
    ModelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_MODEL_NAME) + separator +
                           MainApp::ServiceOperations().GetModelInfo()->ModelName);
    VersionText->OnSetString(OptionDatabase::TextOf(&Strings::SID_SOFTWARE_VER) + separator +
                             MainApp::Facade().GetFirmwareVersion());
}

void SystemInfoDialog::ShowOrvelDCRMenu()
{
    // Declared first so that it lasts until ChangeState has returned; up to that call the new
    // state is held here only by a local pointer.
    Kit::NoCollection holding;
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // Checked before Close, so without an owner the page stays open.
    if (!owner)
        return;
    // Tells the service menu where the user came from. The quick menu wins if both flags are set,
    // and 0 stands for neither.
    int32_t origin = 0;
    if (QuickMenuTriggered)
        origin = Constants::MSG_FROM_QUICKMENU;
    else if (MenuTriggered)
        origin = Constants::MSG_FROM_MENUSYSTEM;
    auto* state = Kit::New<SubSystem::State>(FormClass(::NonMenuSystem::Form::OrvelDCRMenu),
                                             Kit::New<RuziRiv::UserRefInt>(0, origin));
    state->PrevState = &SystemInfoDialog::ClassOf();
    Close();
    owner->ChangeState(state);
}

// Read from the store at each check and not cached, so a changed setting counts from the next
// check on. A missing key gives the default without a trace line.
Kit::String SystemInfoDialog::ServiceCode()
{
    PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    if (!store->IsStringExist(ServiceCodeKey))
        return DefaultServiceCode;
    const Kit::String code = store->GetString(ServiceCodeKey);
    if (IsFourDigits(code))
        return code;
    // The line names the key but not the stored value.
    Kit::Trace("SystemInfoDialog: the setting", ServiceCodeKey, "is not four digits; the default code applies");
    return DefaultServiceCode;
}

// Digits are checked in separate groups of four, not as a sliding window. If the code were 1234,
// typing 9, 1, 2, 3, 4 would compare "9123", fail, and leave "4" as the start of the next group.
void SystemInfoDialog::TypeDigit(int32_t digit)
{
    CodeBuffer += Kit::String::FromInt(digit);
    if (CodeBuffer.Length() < CodeLength)
        return;
    const bool match = CodeBuffer == ServiceCode();
    // Emptied on a match as well as on a miss, and before the menu opens, so the next digit always
    // starts a new group.
    CodeBuffer = Kit::String();
    if (match)
        ShowOrvelDCRMenu();
}

}  // namespace NonMenuSystem
