/*
 * Clears three capability bits from the calling thread's effective set at construction, if it runs
 * as root, and puts the saved words back at destruction, which must happen on the same thread.
 */
#include "tests/common/obey_file_modes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Engine::Testing {

namespace {

constexpr unsigned kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ObeyFileModes::ObeyFileModes() {
  __user_cap_data_struct data[2]{};
  if (geteuid() != 0 || !GetCapabilities(data)) return;
  _savedEffective[0] = data[0].effective;
  _savedEffective[1] = data[1].effective;
  // The capability number picks word and bit: CAP_DAC_OVERRIDE is 1, so word 0 loses mask 0x2. The
  // permitted set stays as it was, which is what lets the destructor raise the bits again.
  for (const unsigned capability : kOverrides) data[capability / 32].effective &= ~(1u << (capability % 32));
  _dropped = SetCapabilities(data);
}

ObeyFileModes::~ObeyFileModes() {
  __user_cap_data_struct data[2]{};
  if (!_dropped || !GetCapabilities(data)) return;
  data[0].effective = _savedEffective[0];
  data[1].effective = _savedEffective[1];
  SetCapabilities(data);
}

}  // namespace Engine::Testing
