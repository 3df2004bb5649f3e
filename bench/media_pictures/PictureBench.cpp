// Photos at the speed of the library that decodes them, each figure beside
// its peer measured in the same run (CPU time; memory as the high-water mark
// of a child process that does only that work):
// - the photo grid's thumbnails (112 x 84) of a folder of 12-Mpx JPEGs
//   against `djpeg -scale 1/8` of the same files;
// - the viewer's open (one decode at the screen's 960 x 540) against a full
//   `djpeg` decode plus a scale of the decoded picture to the screen;
// - the grid's and the viewer's memory high-water against width x height x 4
//   of what they show (a page of 28 thumbnails; one screen);
// - the peak memory of one thumbnail of the largest picture taken (16384 x
//   2441, 40 Mpx) as a baseline JPEG, a progressive JPEG and a PNG (goal:
//   under 64 MB).
// Usage: bench_media_pictures [PHOTOS (default 100)]. Needs djpeg on PATH.

#include "platform/dorv/PictureFiles.h"
#include "support/MediaSamples.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

double CpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Prints the resident high-water mark in kB that decoding `files` into a
// `width` x `height` box adds, measured in a fresh run of this program (a
// forked child would start from this process's own high-water mark).
void PrintPeakKb(const std::vector<std::string>& files, int width, int height)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    std::string command = std::string("'") + self + "' --peak " + std::to_string(width) + " " + std::to_string(height);
    for (const std::string& file : files)
        command += " '" + file + "'";
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "bench: %s failed\n", command.c_str());
}

// The --peak run: decodes the files and prints what that added to the
// high-water mark.
int Peak(int argc, char** argv)
{
    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    for (int i = 4; i < argc; ++i) {
        Dorv::PictureInfo info;
        Dorv::Picture fitted;
        Dorv::DecodeFitted(argv[i], std::atoi(argv[2]), std::atoi(argv[3]), true, info, fitted);
    }
    rusage after {};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%ld\n", after.ru_maxrss - before.ru_maxrss);
    return 0;
}

// CPU seconds of a command, run by the shell.
double CommandSeconds(const std::string& command)
{
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "bench: %s failed\n", command.c_str());
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

void Thumbnails(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        Dorv::PictureInfo info;
        Dorv::Picture fitted;
        if (!Dorv::DecodeFitted(file, 112, 84, true, info, fitted))
            std::fprintf(stderr, "bench: %s not decoded\n", file.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--peak")
        return Peak(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const fs::path folder = fs::temp_directory_path() / ("tvui-bench-pictures-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::printf("writing %d 4000 x 3000 JPEGs and three 40 Mpx pictures into %s\n", count, folder.c_str());
    std::fflush(stdout);
    std::vector<std::string> photos;
    for (int i = 0; i < count; ++i) {
        const uint32_t colour = 0x204060u + static_cast<uint32_t>(i) * 0x010203u;
        photos.push_back((folder / ("photo-" + std::to_string(i) + ".jpg")).string());
        TestSupport::WriteFile(photos.back(), TestSupport::JpegPicture(4000, 3000, colour, ~colour & 0xFFFFFF));
    }

    const double djpegThumbs = [&] {
        double seconds = 0;
        for (const std::string& file : photos)
            seconds += CommandSeconds("djpeg -scale 1/8 -outfile /dev/null '" + file + "'");
        return seconds;
    }();
    const double start = CpuSeconds(RUSAGE_SELF);
    Thumbnails(photos);
    const double ourThumbs = CpuSeconds(RUSAGE_SELF) - start;
    std::printf("grid thumbnails of %d 12-Mpx JPEGs: %.2f s CPU, djpeg -scale 1/8 %.2f s: %.2fx (goal <= 1.5x)\n",
                count, ourThumbs, djpegThumbs, ourThumbs / djpegThumbs);

    // The viewer: one photo at the screen's size, against djpeg's full
    // decode and a scale of its result (our own scaler over a picture of the
    // full size, as a viewer that decoded whole would scale it).
    const int views = std::min(count, 10);
    double djpegView = 0;
    for (int i = 0; i < views; ++i)
        djpegView += CommandSeconds("djpeg -outfile /dev/null '" + photos[static_cast<size_t>(i)] + "'");
    Dorv::Picture whole;
    whole.Width = 4000;
    whole.Height = 3000;
    whole.Argb.assign(static_cast<size_t>(whole.Width) * whole.Height, 0xFF808080u);
    double scale = CpuSeconds(RUSAGE_SELF);
    for (int i = 0; i < views; ++i)
        Dorv::FitPicture(whole, 960, 540, true);
    scale = CpuSeconds(RUSAGE_SELF) - scale;
    double ourView = CpuSeconds(RUSAGE_SELF);
    for (int i = 0; i < views; ++i) {
        Dorv::PictureInfo info;
        Dorv::Picture fitted;
        Dorv::DecodeFitted(photos[static_cast<size_t>(i)], 960, 540, true, info, fitted);
    }
    ourView = CpuSeconds(RUSAGE_SELF) - ourView;
    std::printf("viewer open of a 12-Mpx JPEG: %.3f s CPU, djpeg full decode %.3f s + scale %.3f s: %.2fx "
                "(goal <= 1.5x)\n",
                ourView / views, djpegView / views, scale / views, ourView / (djpegView + scale));
    std::fflush(stdout);

    // Memory high-water marks, each in a child of its own.
    const std::vector<std::string> page(photos.begin(), photos.begin() + std::min<size_t>(photos.size(), 28));
    std::printf("grid page of %zu thumbnails (shows %zu kB), peak kB added: ", page.size(),
                page.size() * 112 * 84 * 4 / 1024);
    std::fflush(stdout);
    PrintPeakKb(page, 112, 84);
    std::printf("viewer at 960 x 540 (shows %d kB), peak kB added: ", 960 * 540 * 4 / 1024);
    std::fflush(stdout);
    PrintPeakKb({photos.front()}, 960, 540);

    struct Large {
        const char* Name;
        TestSupport::Bytes Content;
    };
    Large large[] = {
        {"baseline.jpg", TestSupport::JpegPicture(16384, 2441, 0x2040C0, 0xD02020)},
        {"progressive.jpg", TestSupport::JpegPicture(16384, 2441, 0x2040C0, 0xD02020, {}, true)},
        {"picture.png", TestSupport::PngPicture(16384, 2441, 0x2040C0)},
    };
    for (Large& picture : large) {
        const std::string path = (folder / picture.Name).string();
        TestSupport::WriteFile(path, picture.Content);
        picture.Content = {};
        std::printf("40 Mpx thumbnail, %s: peak kB added (goal < 65536): ", picture.Name);
        std::fflush(stdout);
        PrintPeakKb({path}, 112, 84);
    }
    std::error_code error;
    fs::remove_all(folder, error);
    return 0;
}
