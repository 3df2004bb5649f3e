#pragma once

#include <string>

// The simulated media library behind the media service layer's calls: the USB
// roots under <root>/mnt/removable and the home network's media servers, their folders and files, and the calls it
// makes into the program (through the program's exported names, under the GUI
// semaphore, on the simulated TV's time line).
namespace Dorv {

// A removable medium ("usba" … "usbd", "mmc") is plugged in or pulled out:
// the layer lists it or not, and reports it to the program with status 18
// (sub-code 4 inserted, 5 removed; the medium's code 242 … 246).
bool InsertMedium(const std::string& name);
bool RemoveMedium(const std::string& name);

// A media server of the line-up is switched on or off: while the layer looks
// for servers it reports the change (Media::ServerEvent). False for a name the
// line-up does not have.
bool SwitchServer(const std::string& name, bool on);

// A controller on the home network pushes a stick file ("photo", "music" or
// "video"; FILE as the set names it, /mnt/removable/usba/…) or stops: while
// the layer's renderer runs (DLNA bit 1) it reports the push to the program
// as a renderer status (state 3 started, 4 stop requested) and plays pushed
// music and video itself. False for a kind or file it does not know.
bool PushMedia(const std::string& kind, const std::string& file);
bool PushStop();

// A stick file (FILE as the set names it, /mnt/removable/usba/…) becomes a
// FIFO that no one writes, as a hostile or failing stick's file may after it
// was listed: a reader that opened it and waited would wait for good. False
// for a file that is not a regular file of a stick.
bool MakeFifo(const std::string& file);

// Forgets every playlist and stops playback.
void ResetPlayback();

// Forgets every medium, object and request (a fresh simulated TV).
void ResetMedia();

}  // namespace Dorv
