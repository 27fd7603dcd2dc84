#include "context/package.hpp"
