/*
 * Supplies the disk-backed storage, a new object for each call.
 */
#include "platform/analytics/disk_trail_storage.h"

namespace Platform::Analytics {

std::shared_ptr<TrailStorage> TrailStorage::Disk() { return std::make_shared<DiskTrailStorage>(); }

}  // namespace Platform::Analytics
