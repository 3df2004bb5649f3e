#pragma once

// The parts of the program's settings object (MainApp::Wrapper), each reached
// on its own: a screen that uses only the generic facade, one group of
// operations or one member object includes this header and that part's own
// header instead of the whole settings object. Each accessor answers the
// same object the whole one would, created on first use; the facade's
// virtual operations still run the product's overrides.

namespace Wrapper {
class Wrapper;
}

namespace RuziRiv {
class NetworkSetup;
class WrapperDisplayTexts;
class WrapperNetApps;
class WrapperPictureOperations;
class WrapperScheduleCalls;
class WrapperServiceOperations;
}  // namespace RuziRiv

namespace MainApp {

// The generic facade (facade/wrapper/Wrapper.h).
::Wrapper::Wrapper& Facade();
// The groups of operations (facade/ruziriv/Wrapper<Group>.h).
RuziRiv::WrapperDisplayTexts& DisplayTexts();
RuziRiv::WrapperNetApps& NetApps();
RuziRiv::WrapperPictureOperations& PictureOperations();
RuziRiv::WrapperScheduleCalls& ScheduleCalls();
RuziRiv::WrapperServiceOperations& ServiceOperations();
// The network setup the settings object holds now (facade/ruziriv/NetworkSetup.h).
RuziRiv::NetworkSetup* NetworkSetup();

}  // namespace MainApp
