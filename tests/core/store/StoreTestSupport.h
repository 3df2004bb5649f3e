/*
 * Gives store tests a root directory of their own and helpers that read and write files without
 * going through the store operations. SetUp points path resolution at a temporary folder, so that
 * system paths such as SettingsFile land inside it, and TearDown undoes this. WithTrailer relies
 * on CalculateChecksum, so that function needs a test against fixed values.
 */
#pragma once

#include "core/store/StorageFile.h"
#include "core/store/storageFunction.h"
#include "kit/system/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// Each test runs below a fresh root directory holding an empty "/mnt/nvram".
class StoreTest : public ::testing::Test {
protected:
    static constexpr const char* SettingsFile = "/mnt/nvram/APP_NVRAM.dat";
    static constexpr const char* BackupFile = "/mnt/nvram/APP_NVRAM.dat.bakup";

    void SetUp() override
    {
        folder_ = std::make_unique<TestSupport::TempFolder>("tvui-store-");
        ASSERT_FALSE(folder_->Path().empty());
        root_ = folder_->Path();
        Kit::SetRootDirectory(root_);
        ASSERT_TRUE(Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram")));
    }

    void TearDown() override
    {
        // The file calls and the root directory are set outside the fixture, so both are put back
        // or the next test would inherit them.
        SetStorageFileCalls({});
        Kit::SetRootDirectory(".");
        folder_.reset();
    }

    static std::string ReadBytes(const std::string& systemPath)
    {
        std::ifstream in(Kit::ResolvePath(systemPath), std::ios::binary);
        // A missing file reads as an empty string, just like an empty one; Exists tells them
        // apart.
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
        // Low byte first: 0x9ADB becomes DB 9A.
        lines.push_back(static_cast<char>(fcs & 0xFF));
        lines.push_back(static_cast<char>(fcs >> 8));
        return lines;
    }

    std::unique_ptr<TestSupport::TempFolder> folder_;
    std::string root_;
};
