/*
 * Checks how a release manifest is read, how version names and codes map to each other, and how
 * file digests are made and compared. Input that cannot be used must end as a refusal: no
 * ReleaseInfo, the code 0 or no match, whereas a read error is thrown. Manifest is the shared good
 * text, from which the broken and mutated cases are made.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "core/release/build_version.h"
#include "core/release/checksum.h"
#include "core/release/release_info.h"
#include "tests/base/support/memory_file_system.h"
#include "tests/core/support/hostile_json.h"

namespace pelmora {

// The text also tests tolerance: the SHA256 key differs in case from the sha256 used below, the
// unknown key is ignored, and the size does not fit in 32 bits.
constexpr char Manifest[] = R"({"notes":"Île neuve","size":5000000000,"SHA256":"AB12","apk":"builds/12.apk",)"
                            R"("versionName":"0.12","versionCode":12,"unknown":[1]})";

TEST(ReleaseInfo, ReadsAManifest) {
    const ReleaseInfo release = ReleaseInfo::Parse(Manifest).value();
    EXPECT_EQ(release.VersionName, "0.12");
    EXPECT_EQ(release.Apk, "builds/12.apk");
    EXPECT_EQ(release.Sha256, "AB12");
    EXPECT_EQ(release.Size, 5'000'000'000);
    EXPECT_EQ(release.Notes, "Île neuve");
    EXPECT_TRUE(release.IsNewerThan(11));
    EXPECT_FALSE(release.IsNewerThan(12));
    EXPECT_TRUE(ReleaseInfo::Parse(R"({"versionCode":1,"apk":"a","sha256":"b","notes":null})"));
}

TEST(ReleaseInfo, ABadManifestGivesNothing) {
    auto texts = BrokenJson(Manifest);
    // Among these rows, 4294967297 is 2^32 + 1, which would pass as version 1 if it were cut to 32
    // bits.
    texts.insert(texts.end(), {
                                  "null",
                                  R"({"versionCode":0,"apk":"a","sha256":"b"})",
                                  R"({"versionCode":1,"sha256":"b"})",
                                  R"({"versionCode":1,"apk":"a","sha256":null})",
                                  R"({"versionCode":"1","apk":"a","sha256":"b"})",
                                  R"({"versionCode":4294967297,"apk":"a","sha256":"b"})",
                                  R"({"versionCode":1,"apk":"a","sha256":"b","notes":[]})",
                              });
    for (const std::string& text : texts) EXPECT_FALSE(ReleaseInfo::Parse(text)) << text.substr(0, 80);
}

TEST(ReleaseInfo, AMutatedManifestIsEitherSoundOrRefused) {
    int accepted = 0;
    for (const std::string& text : MutatedJson(Manifest, 1000)) {
        const auto release = ReleaseInfo::Parse(text);
        if (!release) continue;
        ++accepted;
        EXPECT_TRUE(release->VersionCode > 0 && !release->Apk.empty() && !release->Sha256.empty()) << text;
        EXPECT_TRUE(IsValidUtf8(release->Notes)) << text;
    }
    // Without this, a parser that refused every text would pass, as the checks in the loop would
    // never run.
    EXPECT_GT(accepted, 0);
}

TEST(BuildVersion, NamesCarryTheCode) {
    EXPECT_EQ(BuildVersion::NameFor(42), "0.42");
    EXPECT_EQ(BuildVersion::CodeFrom("0.42"), 42);
    for (const char* name : {"", "0.", "1.42", "0.x", "0.-3", "0.4.2", "0.4294967297"}) {
        EXPECT_EQ(BuildVersion::CodeFrom(name), 0) << name;
    }
}

TEST(Checksum, DigestsTheRestOfAFileAndPassesOnReadErrors) {
    MemoryFileSystem files;
    files.Put("short", "--abc");
    files.Put("long", std::string(1'000'000, 'a'));

    const auto file = files.Open("short");
    // Two bytes are read first, so the digest covers only abc: hashing starts at the file's
    // current position.
    char skipped[2];
    file->Read(skipped);
    EXPECT_EQ(Checksum::Sha256Hex(*file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Checksum::Sha256Hex(*files.Open("long")),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    // A fault while reading must surface as an exception, not end in a digest of the part already
    // read.
    files.FailAt(3, FileFault::Io);
    EXPECT_THROW(Checksum::Sha256Hex(*files.Open("long")), IoError);
}

TEST(Checksum, MatchingIgnoresCaseAndNeedsADigest) {
    EXPECT_TRUE(Checksum::Matches("BA78", "ba78"));
    EXPECT_FALSE(Checksum::Matches("ba7", "ba78"));
    EXPECT_FALSE(Checksum::Matches("", ""));
}

}  // namespace pelmora
