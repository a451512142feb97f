/*
 * Runs the preferences store on a SQLite file in the fixture's data directory, through a file
 * layer whose reads can be made to fail on request. Tests write through one store, then check it
 * through the same object, a reopened one or a second connection. The failure tests save a change
 * through a writer after the reader is open, so that the reader has to go to the disk while the
 * fault is set. That fault lives in a shared instance and must be healed before normal reads can
 * go on.
 */
#include "engine/prefs/prefs_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/common/engine_fixture.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/sqlite_file.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Keys(const PrefsStore::Listing& listing) {
  std::vector<std::string> keys;
  for (const auto& entry : listing.Entries) keys.push_back(entry.Key);
  return keys;
}

class PrefsStoreTest : public EngineFixture {
 protected:
  PrefsStoreTest() : vfs(FaultyVfs::Instance()) {
    vfs.Heal();
    std::filesystem::create_directories(DataDirectory());
  }
  ~PrefsStoreTest() override { vfs.Heal(); }

  // A failed opening is recorded but does not stop the test, so the caller still receives whatever
  // pointer came back.
  std::unique_ptr<PrefsStore> Open(PrefsAccess access) {
    auto opening = PrefsStore::Open(File(), access);
    EXPECT_EQ(opening.Status, PrefsOpenStatus::Opened) << opening.Error;
    return std::move(opening.Store);
  }
  std::filesystem::path File() const { return DataDirectory() / "prefs.sqlite3"; }

  FaultyVfs& vfs;
};

TEST_F(PrefsStoreTest, PendingChangesShowInReadsAndListsBeforeTheyAreSaved) {
  auto store = Open(PrefsAccess::Create);
  store->Set("A", std::int32_t{1});
  store->Set("B", std::int32_t{2});
  store->Save();
  // The saved keys are A and B. With A deleted and C set but nothing saved, the list has to merge
  // both sources and give B, C.
  store->Delete("A");
  store->Set("C", std::string("c"));
  EXPECT_FALSE(store->Has("A"));
  EXPECT_THAT(Keys(store->List()), ElementsAre("B", "C"));
  store->DeleteAll();
  store->Set("D", 4.0f);
  EXPECT_FALSE(store->Has("B"));
  EXPECT_THAT(Keys(store->List()), ElementsAre("D"));
  // Four changes were made since the save, yet 2 are pending, so DeleteAll does not simply pile up
  // on top of the earlier ones.
  EXPECT_EQ(store->PendingCount(), 2u);
  store->Save();
  // Closing the store first means the next listing can come from nowhere but the file.
  store.reset();
  EXPECT_THAT(Keys(Open(PrefsAccess::Read)->List()), ElementsAre("D"));
}

TEST_F(PrefsStoreTest, ANaNIsRefusedAndTheKeyKeepsItsValue) {
  auto store = Open(PrefsAccess::Create);
  store->Set("Volume", 0.5f);
  store->Set("Volume", std::nanf(""));
  EXPECT_EQ(store->Get("Volume"), PrefsValue{0.5f});
  EXPECT_TRUE(store->Save()) << "a refused value must not make every later save fail";
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre("Preferences store: 'Volume' cannot hold NaN; it keeps its value"));
}

TEST_F(PrefsStoreTest, AListThatMeetsAReadErrorSaysItIsIncomplete) {
  auto writer = Open(PrefsAccess::Create);
  // 200 values of 200 characters cannot fit in one page of SQLite's default size, so a listing
  // needs several pages.
  for (int i = 0; i < 200; ++i) writer->Set("Key" + std::to_string(i), std::string(200, 'x'));
  writer->Save();
  auto reader = Open(PrefsAccess::Read);
  // A change by another connection makes the reader go back to the disk for its pages.
  writer->Set("Key0", std::string("changed"));
  writer->Save();
  // Set after both saves and the reader's opening, so the fault strikes the listing and nothing
  // before it.
  vfs.Fail(FaultyVfs::Operation::Read, SQLITE_IOERR_READ);
  const auto listing = reader->List();
  vfs.Heal();
  EXPECT_FALSE(listing.Complete);
  EXPECT_LT(listing.Entries.size(), 200u);
  // Stops the test if nothing was logged, because back() on an empty list is undefined.
  ASSERT_FALSE(Captured().Lines(LogChannel::Error).empty());
  EXPECT_THAT(Captured().Lines(LogChannel::Error).back(), HasSubstr("listing the keys failed"));
}

TEST_F(PrefsStoreTest, AReadThatFailsIsAnErrorNotAnAbsentKey) {
  auto writer = Open(PrefsAccess::Create);
  writer->Set("Key", std::int32_t{1});
  writer->Save();
  auto reader = Open(PrefsAccess::Read);
  writer->Set("Key", std::int32_t{2});
  writer->Save();
  vfs.Fail(FaultyVfs::Operation::Read, SQLITE_IOERR_READ);
  PrefsValue value;
  EXPECT_EQ(reader->Find("Key", value), PrefsStore::Lookup::Failed);
  vfs.Heal();
  EXPECT_THAT(Captured().Lines(LogChannel::Error).back(), HasSubstr("reading 'Key' failed: disk I/O error"));
  // The same reader works again once the fault is gone, with no reopening, and finds the newer 2
  // instead of the 1 it was opened on.
  EXPECT_EQ(reader->Find("Key", value), PrefsStore::Lookup::Found);
  EXPECT_EQ(value, PrefsValue{std::int32_t{2}});
}

TEST_F(PrefsStoreTest, ReadAndEditNeverCreateAStore) {
  for (const auto access : {PrefsAccess::Read, PrefsAccess::Edit}) {
    EXPECT_EQ(PrefsStore::Open(File(), access).Status, PrefsOpenStatus::Missing);
  }
  EXPECT_TRUE(std::filesystem::is_empty(DataDirectory()));
}

}  // namespace
}  // namespace Engine::Testing
