# Sourced by the other scripts from the repository's root: the build folder is
# KADRELLE_BUILD_DIR (absolute, or relative to the repository), ./build when it is not set.
# Exported as an absolute path for vite, CMake and the tests.
KADRELLE_BUILD_DIR=$(realpath -m "${KADRELLE_BUILD_DIR:-build}")
export KADRELLE_BUILD_DIR
