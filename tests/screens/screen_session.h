#pragma once

namespace panuvo::testing {

// Whether openbox manages the test program's X screen.
bool window_manager_runs();

} // namespace panuvo::testing
