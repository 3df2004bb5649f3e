#pragma once

#include "core/store/StorageFile.h"
#include "core/store/storageFunction.h"
#include "kit/system/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Each test runs below a fresh root directory holding an empty "/mnt/nvram".
class StoreTest : public ::testing::Test {
protected:
    static constexpr const char* SettingsFile = "/mnt/nvram/APP_NVRAM.dat";
    static constexpr const char* BackupFile = "/mnt/nvram/APP_NVRAM.dat.bakup";

    void SetUp() override
    {
        char pattern[] = "/tmp/tvui-store-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        Kit::SetRootDirectory(root_);
        ASSERT_TRUE(Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram")));
    }

    void TearDown() override
    {
        SetStorageFileCalls({});
        Kit::SetRootDirectory(".");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    static std::string ReadBytes(const std::string& systemPath)
    {
        std::ifstream in(Kit::ResolvePath(systemPath), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::string& systemPath, const std::string& bytes)
    {
        std::ofstream out(Kit::ResolvePath(systemPath), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static bool Exists(const std::string& systemPath) { return std::filesystem::exists(Kit::ResolvePath(systemPath)); }

    // The given line bytes followed by their correct trailer.
    static std::string WithTrailer(std::string lines)
    {
        const uint16_t fcs =
            CalculateChecksum(reinterpret_cast<const unsigned char*>(lines.data()), static_cast<int32_t>(lines.size()));
        lines.push_back(static_cast<char>(fcs & 0xFF));
        lines.push_back(static_cast<char>(fcs >> 8));
        return lines;
    }

    std::string root_;
};
