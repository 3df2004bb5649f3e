#pragma once

#include <string>

namespace TestSupport {

// A fresh empty folder under the system's temporary directory, owned for the
// lifetime of this object: it is removed with everything in it when the
// object goes, whether the test passed or failed. With TVUI_KEEP_TEST_DIRS=1 a
// folder whose test failed is kept, and where it is is printed.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return Path_; }

private:
    std::string Path_;
};

}  // namespace TestSupport
