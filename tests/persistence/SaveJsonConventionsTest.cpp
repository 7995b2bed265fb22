/*
 * Pins down the JSON text of saved records and the rules for reading it back: the form of each
 * kind of value, what counts as a record, which values make a read fail, and how dates carry their
 * kind and offset. SampleRecord sends its members through the shared helpers; RecordJsonText turns
 * it into text, and ReadSample first parses a text and then converts it. The date tests run under
 * LocalZone, which sets the process time zone for the length of a test so that the expected
 * offsets do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/Enums.h"
#include "core/Json.h"
#include "core/JsonConventions.h"
#include "persistence/IUserDataAccess.h"

using Vandrel::QM::Core::EnumMapFromJson;
using Vandrel::QM::Core::EnumMapToJson;
using Vandrel::QM::Core::ItemGrade;

namespace {

// A nested record saved by reference: none is null.
struct Note {
  std::string text;
  bool operator==(const Note&) const = default;
};
void to_json(Json& json, const Note& note) { json = Json{{"text", note.text}}; }
void from_json(const Json& json, Note& note) { ReadMember(json, "text", note.text); }

// A record that uses every convention of the save files. cache has no JSON
// name, so it is never stored.
struct SampleRecord {
  std::int32_t count = 0;
  std::int64_t total = 0;
  float ratio = 0.0f;
  double income = 0.0;
  bool done = false;
  ItemGrade grade = ItemGrade::D;
  std::map<ItemGrade, float> perGrade;
  std::map<std::int32_t, std::string> byNumber;
  std::map<std::string, std::int32_t> byText;
  std::vector<float> values;
  std::pair<std::int32_t, float> range{0, 0.0f};
  std::shared_ptr<Note> note;
  DateTime at;
  int cache = 7;
};

// Members are written in the order of these lines, as the expected text in the first test shows,
// so moving a line changes the saved text.
void to_json(Json& json, const SampleRecord& r) {
  json = Json::object();
  json["n"] = r.count;
  json["t"] = r.total;
  json["r"] = r.ratio;
  json["i"] = r.income;
  json["d"] = r.done;
  json["g"] = r.grade;
  // As a value an enum is written as its number, but as a map key by its name: SSR gives "g":7,
  // while UR gives the key "UR" here.
  json["pg"] = EnumMapToJson(r.perGrade);
  // JSON keys are always strings, so number keys are turned into text: -1 becomes "-1".
  json["bn"] = NumberMapToJson(r.byNumber);
  json["bt"] = r.byText;
  json["v"] = r.values;
  // A pair becomes an object with Item1 and Item2, not the two-element array that nlohmann would
  // write for a std::pair.
  json["p"] = PairToJson(r.range);
  json["note"] = r.note;
  json["at"] = r.at;
}

void from_json(const Json& json, SampleRecord& r) {
  ReadMember(json, "n", r.count);
  ReadMember(json, "t", r.total);
  ReadMember(json, "r", r.ratio);
  ReadMember(json, "i", r.income);
  ReadMember(json, "d", r.done);
  ReadMember(json, "g", r.grade);
  // The map and pair helpers take the value itself and not the parent object, so a missing name
  // has to be handled here. It leaves the member as it was.
  if (const auto it = json.find("pg"); it != json.end()) EnumMapFromJson(*it, r.perGrade);
  if (const auto it = json.find("bn"); it != json.end()) NumberMapFromJson(*it, r.byNumber);
  ReadMember(json, "bt", r.byText);
  ReadMember(json, "v", r.values);
  if (const auto it = json.find("p"); it != json.end()) PairFromJson(*it, r.range);
  // A null in the file gives a null pointer; an object gives a Note.
  ReadSharedMember(json, "note", r.note);
  ReadMember(json, "at", r.at);
}

// Throws when the text does not read as a record at all (1e400 does not parse).
SampleRecord ReadSample(const std::string& text) {
  // Text that does not parse yields an empty optional, while a wrong value throws during the
  // conversion. Turning the first into an exception lets a test check both in the same way.
  const std::optional<Json> json = ParseRecordText(text);
  if (!json) throw std::invalid_argument("not a record: " + text);
  return json->get<SampleRecord>();
}

// Central European rules as a POSIX rule, so no time-zone database is needed.
class LocalZone : public ::testing::Test {
 protected:
  // The rule means UTC+1 in winter and UTC+2 in summer, from the last Sunday of March to the last
  // Sunday of October. The old value is copied into a string first, because setenv may invalidate
  // the pointer from getenv. The C library picks up the change through tzset.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
  }
  void TearDown() override {
    // A variable that was not set before has to be removed again, not set to some text, so that
    // later tests see the environment they started with.
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

}  // namespace

TEST(SaveJsonConventionsTest, EveryValueKindIsWrittenInTheSaveFormAndReadsBack) {
  SampleRecord record;
  record.count = -12;
  record.total = 9'007'199'254'740'993;  // above 2^53: stays an integer
  record.ratio = 0.052f;
  record.income = static_cast<double>(0.3f);  // a double that is exactly a float keeps all its digits
  record.done = true;
  record.grade = ItemGrade::SSR;
  // Entered with UR first, but the map sorts by enum value, so D comes first in the text.
  record.perGrade = {{ItemGrade::UR, 1.0f}, {ItemGrade::D, 1.6500001f}};
  record.byNumber = {{3, "three"}, {-1, "minus one"}};
  record.byText = {{"a \"quoted\" key", 1}};
  record.values = {1.0f, 0.1f, 3e-8f, 1e20f};
  record.range = {5, 2.5f};
  record.at = DateTime(2026, 1, 5, 9, 30, 0);
  record.cache = 99;

  const std::string text = RecordJsonText(record);
  // A float is written with the fewest digits that read back as the same float, so 0.052f gives
  // 0.052 and not the longer digits of its double value. Whole floats keep a ".0", as in 1.0, and
  // the default date kind has no offset.
  EXPECT_EQ(text, R"({"n":-12,"t":9007199254740993,"r":0.052,"i":0.30000001192092896,"d":true,"g":7,)"
                  R"("pg":{"D":1.6500001,"UR":1.0},"bn":{"-1":"minus one","3":"three"},"bt":{"a \"quoted\" key":1},)"
                  R"("v":[1.0,0.1,3e-08,1e+20],"p":{"Item1":5,"Item2":2.5},"note":null,"at":"2026-01-05T09:30:00"})");

  const SampleRecord read = ReadSample(text);
  EXPECT_EQ(read.count, record.count);
  EXPECT_EQ(read.total, record.total);
  EXPECT_EQ(read.ratio, record.ratio);
  EXPECT_EQ(read.income, record.income);
  EXPECT_EQ(read.done, record.done);
  EXPECT_EQ(read.grade, record.grade);
  EXPECT_EQ(read.perGrade, record.perGrade);
  EXPECT_EQ(read.byNumber, record.byNumber);
  EXPECT_EQ(read.byText, record.byText);
  EXPECT_EQ(read.values, record.values);
  EXPECT_EQ(read.range, record.range);
  EXPECT_EQ(read.note, nullptr);
  EXPECT_EQ(read.at, record.at);
  EXPECT_EQ(read.cache, 7) << "a member without a JSON name starts from the constructor";
  // Writing the record that was read gives the same text again, so loading and saving does not
  // slowly change a file.
  EXPECT_EQ(RecordJsonText(read), text);
}

TEST(SaveJsonConventionsTest, TextsAndWholeNumbersAreWrittenAsNlohmannWritesThem) {
  const std::vector<Json> values{"",
                                 "Mage_3 plain text",
                                 "a \"quote\" and a back\\slash",
                                 "new\nline\ttab\x01\x1f and \x7f",
                                 "caf\xc3\xa9 \xe4\xb8\xad",
                                 "broken \xff UTF-8",
                                 0,
                                 -1,
                                 std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::uint64_t>::max(),
                                 true,
                                 nullptr};
  for (const Json& value : values) {
    // The library's own output is the expected value. Its replace handler puts the Unicode
    // replacement character in place of the invalid byte; the default handler would throw.
    EXPECT_EQ(DumpJson(value), value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (value.is_string()) {
      // The same text is tried as a key too, since keys need the same escaping as values.
      const Json object{{value.get<std::string>(), 1}};
      EXPECT_EQ(DumpJson(object), object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
  }
}

TEST(SaveJsonConventionsTest, ReadingStartsFromTheConstructorAndTakesOnlyWhatTheFileHolds) {
  // The record already holds values when it is read into, which shows what a read replaces and
  // what it leaves alone.
  SampleRecord base;
  base.perGrade = {{ItemGrade::A, 4.0f}};
  base.note = std::make_shared<Note>(Note{"kept"});
  Json json = *ParseRecordText(R"( { "n" : 3 , "pg" : {"S":5,"Nope":1}, "note" : {"text":"read"}, "zz" : [1] } )");
  json.get_to(base);
  EXPECT_EQ(base.count, 3);
  EXPECT_EQ(base.perGrade, (std::map<ItemGrade, float>{{ItemGrade::A, 4.0f}, {ItemGrade::S, 5.0f}}))
      << "map entries of the file are set by key, the others stay; unknown names are skipped";
  ASSERT_NE(base.note, nullptr);
  EXPECT_EQ(base.note->text, "read");
  EXPECT_EQ(base.total, 0);
  EXPECT_EQ(base.at, DateTime::MinValue);

  const SampleRecord withNull = ReadSample(R"({"note":null,"p":{"Item2":1},"bn":{"x":"no","4":"four"}})");
  EXPECT_EQ(withNull.note, nullptr);
  // Half a pair is enough: the missing Item1 stays at its starting value 0.
  EXPECT_EQ(withNull.range, (std::pair<std::int32_t, float>{0, 1.0f}));
  EXPECT_EQ(withNull.byNumber, (std::map<std::int32_t, std::string>{{4, "four"}}))
      << "names that are not numbers are skipped";
}

// A value its field cannot hold makes the whole record unreadable (its file
// is then kept aside), never a wrapped number or a field quietly left out.
TEST(SaveJsonConventionsTest, AValueItsFieldCannotHoldDoesNotRead) {
  // Each text breaks one rule. For example, 3000000000 is above the 32-bit maximum 2147483647,
  // 9223372036854775808 is one above the 64-bit maximum, and 1e39 is beyond a float's 3.4e38. A
  // grade given by name is refused as a value, although names are what map keys use.
  for (const char* text : {R"({"n":"3"})",        R"({"n":1.5})",           R"({"n":3000000000})",
                           R"({"n":-1e300})",     R"({"t":1e19})",          R"({"t":9223372036854775808})",
                           R"({"r":1e39})",       R"({"r":1e400})",         R"({"i":-1e400})",
                           R"({"d":1})",          R"({"g":2147483648})",    R"({"g":"S"})",
                           R"({"pg":{"S":"5"}})", R"({"bn":{"5":5}})",      R"({"bt":[1]})",
                           R"({"v":[1,"2"]})",    R"({"p":{"Item1":0.5}})", R"({"p":[0,1]})",
                           R"({"note":5})",       R"({"note":{"text":1}})", R"({"at":"yesterday"})"}) {
    EXPECT_ANY_THROW(ReadSample(text)) << text;
  }
  // Whole numbers written as floats, and the ends of each range, still read.
  const SampleRecord edges =
      ReadSample(R"({"n":-2147483648,"t":9223372036854775807,"r":3.4028234e38,"i":-1.7e308,"g":5.0,"bn":{"-1":"x"}})");
  EXPECT_EQ(edges.count, INT32_MIN);
  EXPECT_EQ(edges.total, INT64_MAX);
  EXPECT_EQ(edges.grade, ItemGrade::S);
  EXPECT_EQ(ReadSample(R"({"n":7.0})").count, 7);
}

TEST(SaveJsonConventionsTest, OnlyJsonObjectsAreRecordText) {
  EXPECT_TRUE(ParseRecordText(R"({"a":1})"));
  // Besides values of other kinds, an object that is cut off and one followed by more text are
  // refused.
  for (const char* text : {"", "[1,2]", "\"text\"", "12", "null", "{\"a\":", "{\"a\":1} trailing"}) {
    EXPECT_FALSE(ParseRecordText(text)) << text;
  }
  // The brackets are balanced and would be valid JSON, so only the depth of 600 can be the reason
  // for the refusal.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  EXPECT_FALSE(ParseRecordText(R"({"a":)" + deep + "}")) << "hostile nesting is refused, not followed";
}

TEST_F(LocalZone, DateTimesCarryTheirKindAndOffset) {
  // The ending of the text carries the kind: an offset for local time, Z for UTC, nothing for
  // neither. Local times show +01:00 in January and +02:00 in July. A tick is 100 nanoseconds, so
  // 1,234,567 ticks fill all seven decimals, while 500 milliseconds shorten to .5.
  const struct {
    DateTime time;
    const char* text;
  } cases[] = {
      {DateTime::MinValue, "0001-01-01T00:00:00"},
      {DateTime::MaxValue, "9999-12-31T23:59:59.9999999"},
      {DateTime(2026, 1, 5, 9, 0, 0, DateTimeKind::Local), "2026-01-05T09:00:00+01:00"},
      {DateTime(2026, 7, 1, 9, 0, 0, DateTimeKind::Local), "2026-07-01T09:00:00+02:00"},
      {DateTime(2026, 7, 1, 7, 0, 0, DateTimeKind::Utc).AddMilliseconds(500), "2026-07-01T07:00:00.5Z"},
      {DateTime(2026, 7, 1, 7, 0, 0).AddTicks(1'234'567), "2026-07-01T07:00:00.1234567"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToJsonText(c.time), c.text);
    const std::optional<DateTime> read = DateTimeFromJsonText(c.text);
    ASSERT_TRUE(read) << c.text;
    // Kind and ticks are compared separately, so a time that is right but has lost its kind still
    // fails.
    EXPECT_EQ(read->Kind(), c.time.Kind()) << c.text;
    EXPECT_EQ(read->Ticks(), c.time.Ticks()) << c.text;
  }
}

TEST_F(LocalZone, OffsetsAreReadAsLocalTime) {
  // 13:30 at +05:30 is 08:00 UTC, which is 09:00 in the test's winter time. In the same way,
  // midnight at -04:00 in July is 04:00 UTC and so 06:00 in summer time.
  const auto fromOtherZone = DateTimeFromJsonText("2026-01-05T13:30:00+05:30");
  ASSERT_TRUE(fromOtherZone);
  EXPECT_EQ(fromOtherZone->Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTimeToJsonText(*fromOtherZone), "2026-01-05T09:00:00+01:00");
  EXPECT_EQ(DateTimeToJsonText(*DateTimeFromJsonText("2026-07-01T00:00:00-04:00")), "2026-07-01T06:00:00+02:00");

  // Among the refused texts are a date without a time, a space in place of the T, a day that does
  // not exist, a point without digits, eight decimals where ticks hold seven, and an incomplete
  // offset.
  for (const char* bad : {"", "2026-01-05", "2026-01-05 09:00:00", "2026-02-30T00:00:00", "2026-01-05T09:00:00.",
                          "2026-01-05T09:00:00.12345678", "2026-01-05T09:00:00+1", "2026-01-05T09:00:00Zx"}) {
    EXPECT_FALSE(DateTimeFromJsonText(bad)) << bad;
  }
}

TEST_F(LocalZone, DurationsAcrossADaylightSavingChangeAreAbsoluteTime) {
  // The clocks go from 02:00 to 03:00 on 2026-03-29.
  const DateTime before(2026, 3, 29, 0, 0, 0, DateTimeKind::Local);
  const DateTime after(2026, 3, 29, 4, 0, 0, DateTimeKind::Local);
  // Midnight at +01:00 is 23:00 UTC and 04:00 at +02:00 is 02:00 UTC, so 3 hours pass although the
  // clocks differ by 4.
  EXPECT_EQ(after - before, TimeSpan(3, 0, 0));
  EXPECT_EQ(DateTimeToJsonText(before.AddHours(3)), "2026-03-29T04:00:00+02:00");
  // This day has only 23 hours, so adding 24 absolute hours would end at 01:00.
  EXPECT_EQ(before.AddDays(1).Hour(), 0) << "a calendar step keeps the wall-clock time";

  const DateTime read = *DateTimeFromJsonText(DateTimeToJsonText(after));
  EXPECT_EQ(read - before, TimeSpan(3, 0, 0));
}
