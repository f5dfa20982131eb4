#pragma once
// The shipped resources linked file by file under a benchmark's own folder: the tests' helper.

#include "tests/support/ShippedResources.h"

namespace bench {

using test_support::LinkShippedResources;

}  // namespace bench
