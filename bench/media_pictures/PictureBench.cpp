// Photos at the speed of the library that decodes them, each figure beside
// its peer measured in the same run (CPU time; memory as the high-water mark
// of a child process that does only that work). The two sides take turns:
// djpeg's run on a photo and our decode of it one after the other (which goes
// first alternates), every photo a few times over, and the figure is the
// ratio of the medians of their times per photo, so that a busy moment of
// the machine falls on both sides alike:
// - the photo grid's thumbnails (112 x 84) of a folder of photos against
//   `djpeg -scale 1/8` of the same files;
// - the viewer's open (one decode at the screen's 960 x 540) against `djpeg`
//   at the scale the decoder itself picks for the screen (the largest of 1/8,
//   1/4, 1/2 that still covers it) plus a scale of that to the screen;
// - djpeg's start-up (a run on an 8 x 8 JPEG) apart: the ratios are printed
//   with it (what a viewer that ran djpeg would pay) and without it (the
//   decoding alone);
// - the grid's and the viewer's memory high-water against width x height x 4
//   of what they show (a page of 28 thumbnails; one screen);
// - the peak memory of one thumbnail of the largest picture taken (16384 x
//   2441, 40 Mpx) as a baseline JPEG, a progressive JPEG and a PNG (goal:
//   under 64 MB).
// Usage: bench_media_pictures [FOLDER | PHOTOS]: the JPEGs of FOLDER, or
// PHOTOS (default 40) photo-like 4000 x 3000 JPEGs made for the run (smooth
// light, texture and sensor noise, which cost a decoder what a camera's
// photos cost; a picture of two flat colours decodes almost for free).
// Needs djpeg on PATH.

#include "bench/support/Timing.h"
#include "platform/dorv/MediaParsers.h"
#include "platform/dorv/PictureFiles.h"
#include "support/MediaSamples.h"

#include <jpeglib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The program has a photo's EXIF texts read by the media probe, a process of
// its own; the bench reads them here with the probe's reader, so it needs no
// probe beside it. The photos it makes carry no EXIF block, so the figures
// do not depend on it.
Dorv::PictureTags Dorv::ReadExif(const uint8_t* data, size_t size)
{
    return Probe::Exif(data, size);
}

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

// The CPU seconds of our side's work, on this thread's clock.
template <class Work>
double OurSeconds(Work&& work)
{
    const double before = Bench::ThreadSeconds();
    work();
    return Bench::ThreadSeconds() - before;
}

// How many times each photo is taken by both sides.
constexpr int kRounds = 3;

// The medians of both sides' times per photo and of djpeg's start-up, from
// turns in which `theirs` (a djpeg command's CPU seconds) and `ours` (ours)
// each take photo `i` of `count`, `kRounds` times over; a run of djpeg on
// `tiny` in every turn gives its start-up under the same load.
struct Turns {
    double Ours = 0;
    double Theirs = 0;
    double StartUp = 0;
};
template <class Theirs, class Ours>
Turns TakeTurns(int count, const std::string& tiny, Theirs&& theirs, Ours&& ours)
{
    std::vector<double> our;
    std::vector<double> their;
    std::vector<double> starts;
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < count; ++i) {
            if ((round * count + i) % 2) {
                our.push_back(ours(i));
                their.push_back(theirs(i));
            } else {
                their.push_back(theirs(i));
                our.push_back(ours(i));
            }
            starts.push_back(CommandSeconds("djpeg -outfile /dev/null '" + tiny + "'"));
        }
    return {Bench::Median(our), Bench::Median(their), Bench::Median(starts)};
}

// A photo-like JPEG: light falling smoothly across the frame, a texture of
// a few crossing waves (foliage, fabric) and per-pixel noise, at quality 90.
bool WritePhoto(const std::string& path, int width, int height, unsigned seed)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info {};
    jpeg_error_mgr error {};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    std::uint32_t noise = seed * 2654435761u + 1;
    const double phase = seed * 0.7;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double light = 0.5 + 0.4 * std::sin((x + y * 0.6) / (width * 0.35) + phase);
            const double texture = 0.5 + 0.25 * std::sin(x * 0.09 + std::sin(y * 0.013) * 4) +
                                   0.25 * std::sin(y * 0.11 + std::sin(x * 0.007 + phase) * 3);
            for (int channel = 0; channel < 3; ++channel) {
                noise = noise * 1103515245u + 12345u;
                const double grain = static_cast<double>(noise >> 24) / 255.0 - 0.5;
                const double value =
                    255 * (light * (0.6 + 0.15 * channel) + 0.3 * texture * (1.0 - 0.2 * channel)) + 24 * grain;
                row[static_cast<size_t>(x) * 3 + channel] = static_cast<JSAMPLE>(std::clamp(value, 0.0, 255.0));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// The scale djpeg is asked for to cover a box: the smallest of 1/8, 1/4,
// 1/2 and 1/1 whose picture is at least the box, as a decoder that scales in
// its transform picks it.
int CoveringScale(int width, int height, int boxWidth, int boxHeight)
{
    for (int denominator : {8, 4, 2})
        if (width / denominator >= boxWidth && height / denominator >= boxHeight)
            return denominator;
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--peak")
        return Peak(argc, argv);
    const fs::path folder = fs::temp_directory_path() / ("tvui-bench-pictures-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<std::string> photos;
    if (argc > 1 && fs::is_directory(argv[1])) {
        for (const auto& entry : fs::directory_iterator(argv[1])) {
            std::string extension = entry.path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (entry.is_regular_file() && (extension == ".jpg" || extension == ".jpeg"))
                photos.push_back(entry.path().string());
        }
        std::sort(photos.begin(), photos.end());
        std::printf("%zu JPEGs of %s\n", photos.size(), argv[1]);
        if (photos.empty())
            return 1;
    } else {
        const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
        std::printf("writing %d photo-like 4000 x 3000 JPEGs and three 40 Mpx pictures into %s\n", count,
                    folder.c_str());
        std::fflush(stdout);
        for (int i = 0; i < count; ++i) {
            photos.push_back((folder / ("photo-" + std::to_string(i) + ".jpg")).string());
            if (!WritePhoto(photos.back(), 4000, 3000, static_cast<unsigned>(i)))
                std::fprintf(stderr, "bench: %s not written\n", photos.back().c_str());
        }
    }
    const int count = static_cast<int>(photos.size());

    // djpeg's start-up: the CPU of a run on a picture of one block.
    const std::string tiny = (folder / "tiny.jpg").string();
    TestSupport::WriteFile(tiny, TestSupport::JpegPicture(8, 8, 0x808080, 0x808080));

    const Turns thumbs = TakeTurns(
        count, tiny,
        [&](int i) {
            return CommandSeconds("djpeg -scale 1/8 -outfile /dev/null '" + photos[static_cast<size_t>(i)] + "'");
        },
        [&](int i) {
            return OurSeconds([&] {
                Dorv::PictureInfo info;
                Dorv::Picture fitted;
                if (!Dorv::DecodeFitted(photos[static_cast<size_t>(i)], 112, 84, true, info, fitted))
                    std::fprintf(stderr, "bench: %s not decoded\n", photos[static_cast<size_t>(i)].c_str());
            });
        });
    std::printf("djpeg start-up (a run on an 8 x 8 JPEG): %.2f ms CPU\n", thumbs.StartUp * 1e3);
    std::printf("grid thumbnails of %d JPEGs, %d turns each, median per photo: %.2f ms CPU, djpeg -scale 1/8 %.2f ms: "
                "%.2fx with its start-up, %.2fx without (goal <= 1.5x)\n",
                count, kRounds, thumbs.Ours * 1e3, thumbs.Theirs * 1e3, thumbs.Ours / thumbs.Theirs,
                thumbs.Ours / std::max(1e-9, thumbs.Theirs - thumbs.StartUp));

    // The viewer: one photo at the screen's size, against djpeg at the
    // scale that covers the screen and our own scaler over a picture of
    // that size.
    const int views = std::min(count, 10);
    std::vector<int> scales(static_cast<size_t>(views), 1);
    for (int i = 0; i < views; ++i)
        if (Dorv::PictureInfo info; Dorv::ReadPictureInfo(photos[static_cast<size_t>(i)], info))
            scales[static_cast<size_t>(i)] = CoveringScale(info.Width, info.Height, 960, 540);
    const Turns view = TakeTurns(
        views, tiny,
        [&](int i) {
            const std::string& file = photos[static_cast<size_t>(i)];
            Dorv::PictureInfo info;
            if (!Dorv::ReadPictureInfo(file, info))
                return 0.0;
            const int denominator = scales[static_cast<size_t>(i)];
            const double djpeg =
                CommandSeconds("djpeg -scale 1/" + std::to_string(denominator) + " -outfile /dev/null '" + file + "'");
            Dorv::Picture scaled;
            scaled.Width = std::max(1, info.Width / denominator);
            scaled.Height = std::max(1, info.Height / denominator);
            scaled.Argb.assign(static_cast<size_t>(scaled.Width) * scaled.Height, 0xFF808080u);
            return djpeg + OurSeconds([&] { Dorv::FitPicture(scaled, 960, 540, true); });
        },
        [&](int i) {
            return OurSeconds([&] {
                Dorv::PictureInfo info;
                Dorv::Picture fitted;
                Dorv::DecodeFitted(photos[static_cast<size_t>(i)], 960, 540, true, info, fitted);
            });
        });
    std::printf("viewer open of %d JPEGs, %d turns each, median per photo: %.1f ms CPU, djpeg at the covering scale "
                "and a scale to the screen %.1f ms: %.2fx with its start-up, %.2fx without (goal <= 1.5x)\n",
                views, kRounds, view.Ours * 1e3, view.Theirs * 1e3, view.Ours / view.Theirs,
                view.Ours / std::max(1e-9, view.Theirs - view.StartUp));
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
