/*
 * Exercises the serial port calls against a device path under a temporary root. The fixture gives
 * each test a fresh folder as the program's root, and the test puts a pseudo-terminal, a plain
 * file or nothing at dev/ttyS0 before opening the port. Written text is read back from the
 * terminal's master side or from the file, and line settings are read through the slave side.
 */
#include "factory/utility/SerialPort.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The port of a root directory of the test's own: a pseudo-terminal (as the
// simulated set gives it) or a plain file.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-serial-tests-");
        Root = Folder_->Path();
        std::filesystem::create_directories(Root / "dev");
        // The root in force is saved before it is replaced, since it outlives the test and
        // TearDown has to put it back.
        Previous = Kit::RootDirectory();
        Kit::SetRootDirectory(Root.string());
    }
    void TearDown() override
    {
        // Comes first, while the terminal and the root still exist, because a failed assertion can
        // end a test with the port open.
        VELK_CloseUART();
        if (Master >= 0)
            close(Master);
        if (Slave >= 0)
            close(Slave);
        Kit::SetRootDirectory(Previous);
        Folder_.reset();
    }

    // A pseudo-terminal at <root>/dev/ttyS0; the test keeps its slave side
    // open to read the line settings.
    void MakeTerminal()
    {
        Master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(Master, 0);
        // The slave side can be opened only after both grantpt and unlockpt.
        ASSERT_EQ(grantpt(Master), 0);
        ASSERT_EQ(unlockpt(Master), 0);
        const std::string slave = ptsname(Master);
        Slave = open(slave.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(Slave, 0);
        std::filesystem::create_symlink(slave, Root / "dev" / "ttyS0");
    }

    // Takes what was written and not yet read. Without O_NONBLOCK the last read would wait for
    // more text instead of failing and ending the loop.
    std::string ReadMaster()
    {
        std::string text;
        char buffer[256];
        fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
        for (ssize_t n; (n = read(Master, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }

    std::filesystem::path Root;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
    std::string Previous;
    int Master = -1;
    int Slave = -1;
};

TEST_F(SerialPortTest, OpenSetsTheLineAndCloseGivesItsSettingsBack)
{
    MakeTerminal();
    termios before {};
    ASSERT_EQ(tcgetattr(Slave, &before), 0);
    ASSERT_EQ(VELK_OpenUART(), 0);
    termios line {};
    ASSERT_EQ(tcgetattr(Slave, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), B115200);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(line.c_iflag, static_cast<tcflag_t>(IGNPAR));
    // With output processing on, a terminal may turn "\n" into "\r\n", and the "\r\n" below would
    // arrive as "\r\r\n".
    EXPECT_EQ(line.c_oflag, 0u);
    EXPECT_EQ(line.c_lflag, 0u);
    EXPECT_EQ(VELK_PrintStringUART("Hello! Serial is now active\r\n"), 0);
    EXPECT_EQ(VELK_PrintStringUART(""), 0);
    EXPECT_EQ(ReadMaster(), "Hello! Serial is now active\r\n");
    EXPECT_EQ(VELK_CloseUART(), 0);
    termios after {};
    ASSERT_EQ(tcgetattr(Slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
}

TEST_F(SerialPortTest, WithoutAPortNothingIsWrittenAndCloseChangesNothing)
{
    EXPECT_EQ(VELK_OpenUART(), 2);
    EXPECT_EQ(VELK_PrintStringUART("lost\r\n"), 2);
    // An empty text succeeds even with no port, unlike the 2 given for a real one.
    EXPECT_EQ(VELK_PrintStringUART(""), 0);
    EXPECT_EQ(VELK_CloseUART(), 0);
    // A port that appears later keeps the settings it has.
    MakeTerminal();
    termios before {};
    ASSERT_EQ(tcgetattr(Slave, &before), 0);
    EXPECT_EQ(VELK_CloseUART(), 0);
    termios after {};
    ASSERT_EQ(tcgetattr(Slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(ReadMaster(), "");
}

TEST_F(SerialPortTest, APortWithoutLineSettingsIsStillWritten)
{
    // A plain file has no terminal settings, so tcgetattr fails on it, yet opening must still
    // return 0.
    std::ofstream(Root / "dev" / "ttyS0").close();
    ASSERT_EQ(VELK_OpenUART(), 0);
    EXPECT_EQ(VELK_PrintStringUART("SEN: 140\r\n"), 0);
    EXPECT_EQ(VELK_CloseUART(), 0);
    std::ifstream file(Root / "dev" / "ttyS0", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "SEN: 140\r\n");
}

}  // namespace
