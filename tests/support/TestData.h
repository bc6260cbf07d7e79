#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

/// A path within the folder of real recordings and models.
inline std::string TestDataPath(const std::string& name) {
    const char* folder = std::getenv("OMVIRA_TEST_DATA");
    return std::string(folder ? folder : "") + "/" + name;
}

#define SKIP_WITHOUT_TEST_DATA()          \
    if (!std::getenv("OMVIRA_TEST_DATA")) \
    GTEST_SKIP() << "OMVIRA_TEST_DATA does not name the folder of real recordings and models"
