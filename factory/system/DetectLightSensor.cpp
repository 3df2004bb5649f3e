#include "factory/system/DetectLightSensor.h"

#include "facade/ruziriv/Wrapper.h"
#include "resources/colors/Colors.h"

namespace FactorySystem {

namespace {
constexpr int32_t PollMs = 1500;
}  // namespace

DetectLightSensor::DetectLightSensor()
{
    MessageText->OnSetColor(Colors::StandardTextColor);
    OnTimeOut = Kit::SlotValue {};
    PollTimer->OnSetBegin(PollMs);
    PollTimer->OnSetPeriod(0);
    PollTimer->OnTrigger = Kit::SlotOf(this, &DetectLightSensor::GetLightSensor);
    PollTimer->OnSetEnabled(true);
}

void DetectLightSensor::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SmallMessage::Initialize(parameter);
    RuziRiv::Wrapper* settings = MainApp::Wrapper.Get();
    settings->OpenUART(true);
    OnSetLightSensor(settings->GetLightSensor());
}

void DetectLightSensor::Close()
{
    PollTimer->OnSetEnabled(false);
    SmallMessage::Close();
    MainApp::Wrapper.Get()->OpenUART(false);
}

void DetectLightSensor::GetLightSensor(Kit::XObject*)
{
    PollTimer->Restart();
    OnSetLightSensor(MainApp::Wrapper.Get()->GetLightSensor());
}

void DetectLightSensor::OnSetLightSensor(int32_t value)
{
    LightSensor = value;
    const Kit::String text = Kit::String("SEN: ") + Kit::String::FromInt(value & 0xFFFF);
    MessageText->OnSetString(text);
    MainApp::Wrapper.Get()->PrintEwString(text);
}

}  // namespace FactorySystem
