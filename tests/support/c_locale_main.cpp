// GoogleTest entry point shared by the non-GUI test binaries. The C locale is
// pinned before any test runs, so "." is always the decimal point whatever the
// machine's environment says.
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
