// Resource ids of the framework tests' own resources.
#pragma once

// Image tests (tests/fixtures/images/).
#define IDB_TEST_GREY4 2101
#define IDB_TEST_CLRUSED8 2102
#define IDB_TEST_RGB24 2103
#define IDB_TEST_SPLASH8 2104
