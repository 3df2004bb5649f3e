#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/Settings.h"
#include "platform/velk/Velk.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace OptionWidgetTest {

// The set in normal viewing, with the option widgets opened through the
// non-menu system as the menus open them.
class Fixture : public NonMenuTest::NonMenuFixture {
protected:
    // Opens a widget of `widgetClass` for an option; `origin` is the opener's
    // tag, `flag` the parameter's switch.
    template <class T>
    Kit::Pin<T> OpenFor(int32_t optionId, int32_t origin = 0, bool flag = false)
    {
        auto* parameter = Kit::New<RuziRiv::UserRefInt>(optionId, origin);
        parameter->Flag = flag;
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(&T::ClassOf(), parameter));
        return Kit::Pin<T>(Kit::Cast<T>(form.Get()));
    }

    // Hands a key press straight to `form`; answers its handler.
    static Kit::XObject* Handle(Primitives::KeyRoutingForm& form, int code)
    {
        Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>()->Initialize(code, true);
        Kit::XObject* handled = nullptr;
        KitTest::RunTurn([&] { handled = form.HandleEvent(key); });
        return handled;
    }

    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    static OptionDatabase::OptionDataClass* Record(int32_t optionId)
    {
        return MainApp::OptionDB.Get()->GetOptionData(optionId);
    }
    // The setting's value now, read through the option's own binding.
    static int32_t Setting(int32_t optionId)
    {
        OptionDatabase::OptionDataClass* record = Record(optionId);
        record->Initialize();
        return record->RefValue.Get();
    }
    // The setting's value that position `id` of the option stands for.
    static int32_t ValueAt(int32_t optionId, int32_t id)
    {
        OptionDatabase::OptionDataClass* record = Record(optionId);
        record->Initialize();
        record->Id = id;
        record->Id2Value();
        return record->Value;
    }
    // The position the option's setting shows now.
    static int32_t CurrentId(int32_t optionId)
    {
        OptionDatabase::OptionDataClass* record = Record(optionId);
        record->Initialize();
        record->ReadSetting();
        record->Val2Id();
        return record->Id;
    }
};

}  // namespace OptionWidgetTest
