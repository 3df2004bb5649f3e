#pragma once

#include <string>

// The simulated set's service serial port: a pseudo-terminal whose slave side
// "<root>/dev/ttyS0" links to, so the program opens and configures it as it
// would the set's port. What the program writes arrives on the master side
// and is appended to "<root>/var/log/ttyS0.log".
namespace Sim::ServicePort {

// Creates the port under the current root directory and starts the thread
// that copies what arrives into the log. False (with a line on standard
// error) when the pseudo-terminal or the link cannot be made.
bool Start();
// Copies what is still on its way into the log and closes the port.
void Stop();

// The log's path under the current root directory.
std::string LogPath();

}  // namespace Sim::ServicePort
