/*
 * Samples the ambient light and sends each reading to both the page and the service serial port.
 * Initialize opens the port before the first reading, and from then on the timer's slot takes a
 * reading and restarts the timer.
 */
#include "factory/system/DetectLightSensor.h"

#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperPictureOperations.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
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
    // No repeat period is set, because GetLightSensor restarts the timer for each further reading.
    PollTimer->OnSetPeriod(0);
    PollTimer->OnTrigger = Kit::SlotOf(this, &DetectLightSensor::GetLightSensor);
    PollTimer->OnSetEnabled(true);
}

void DetectLightSensor::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SmallMessage::Initialize(parameter);
    MainApp::ServiceOperations().OpenUART(true);
    OnSetLightSensor(MainApp::PictureOperations().GetLightSensor());
}

void DetectLightSensor::Close()
{
    // The timer stops first, so that no poll prints after the port is closed.
    PollTimer->OnSetEnabled(false);
    SmallMessage::Close();
    MainApp::ServiceOperations().OpenUART(false);
}

void DetectLightSensor::GetLightSensor(Kit::XObject*)
{
    PollTimer->Restart();
    OnSetLightSensor(MainApp::PictureOperations().GetLightSensor());
}

void DetectLightSensor::OnSetLightSensor(int32_t value)
{
    LightSensor = value;
    // The mask affects the text alone: a reading of -1 is shown as 65535 but kept as -1.
    const Kit::String text = Kit::String("SEN: ") + Kit::String::FromInt(value & 0xFFFF);
    MessageText->OnSetString(text);
    MainApp::ServiceOperations().PrintEwString(text);
}

}  // namespace FactorySystem
