/*
 * Creates a fresh, uniquely named folder under the system temp directory and removes it, with
 * everything inside, when the object is destroyed.
 */
#include "TempDir.h"

#include <random>
#include <stdexcept>

TempDir::TempDir()
{
    // create_directory fails on an existing name, so the folder is ours alone.
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // Tries up to 100 random names; if every attempt fails, the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / ("ringvale-test-" + std::to_string(random() % 1000000000000ULL));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}
