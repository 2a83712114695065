/*
 * Checks the binary stream of saved records, its XML text and the cipher. Expected streams are put
 * together by hand from small helpers, which keeps the byte layout independent of the code under
 * test. Ids tie the pieces together: the root record has id 1, the library has id 2, and further
 * records and texts start at 3. The tests cover writing, reading foreign or older forms, refusing
 * bad input, and every record class that is registered.
 */
#include "engine/storage/ObjectStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/XmlText.h"
#include "engine/storage/stream/StreamType.h"
#include "tests/engine/storage/SampleRecords.h"

namespace sample {
namespace {

using testing::HasSubstr;

// Streams are spelt by hand as texts, piece by piece.
std::string Byte(int value) { return {static_cast<char>(value)}; }
// Lowest byte first; Byte keeps just the low eight bits. Int(5001), which is 0x1389, gives 89 13
// 00 00, and Int(-1) gives four times FF.
std::string Int(int value) { return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24); }
// The length counts bytes, not characters, and is a single byte here, so a text must be shorter
// than 128 bytes. Longer ones spell out their length themselves.
std::string Text(const std::string& text) { return Byte(text.size()) + text; }
std::string String(int id, const std::string& text) { return Byte(6) + Int(id) + Text(text); }
std::string Reference(int id) { return Byte(9) + Int(id); }
// Refers to the class that record 1 declared and repeats no names, so it fits only streams whose
// root has that id and class.
std::string SameClassAsRoot(int id) { return Byte(1) + Int(id) + Int(1); }
const std::string kNull = Byte(10);

// Wraps the records in the header, the library and the closing byte. An error in a case therefore
// comes from its records and not from the frame.
Bytes Stream(const std::string& records) {
  const std::string header = Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0);
  const std::string whole = header + Byte(12) + Int(2) + Text("VellPackage") + records + Byte(11);
  return {whole.begin(), whole.end()};
}

// A record with one member, declared as any object; its value follows.
std::string ClassWith(int id, const std::string& name, const std::string& member) {
  // The closing 2 is the id of the library that Stream declares.
  return Byte(5) + Int(id) + Text(name) + Int(1) + Text(member) + Byte(2) + Int(2);
}

std::string Repeated(int count, const std::function<std::string(int)>& piece) {
  std::string pieces;
  for (int i = 0; i < count; ++i) pieces += piece(i);
  return pieces;
}

class ObjectStreamTest : public testing::Test {
 protected:
  // Streams name their classes by text, so the records must be registered before one is read. This
  // runs before every test and has to bear repetition.
  void SetUp() override { RegisterRecords(); }
};

TEST_F(ObjectStreamTest, WritesAndReadsTheBytesThatTheFormatPrescribes) {
  const std::string declaration = Byte(5) + Int(1) + Text("sample.Member") + Int(3) + Text("name") + Text("age") +
                                  Text("mentor") + Byte(1) + Byte(0) + Byte(4) + Byte(8) + Text("sample.Member") +
                                  Int(2) + Int(2);
  // The mentor is announced by its id, 4, and follows after the root's last value. Its class is
  // not declared again, its empty name is still a text with an id of its own, and its missing
  // mentor is a null.
  const Bytes byHand = Stream(declaration + String(3, "민아") + Int(17) + Reference(4) +  //
                              SameClassAsRoot(4) + String(5, "") + Int(-2) + kNull);

  const Ref<Member> member = MakeRef<Member>();
  member->name = "민아";
  member->age = 17;
  member->mentor = MakeRef<Member>();
  member->mentor->age = -2;
  EXPECT_EQ(ObjectStream::Write(*member), byHand);

  const Ref<Member> read = ObjectStream::Read<Member>(byHand);
  ASSERT_TRUE(read && read->mentor);
  EXPECT_EQ(read->name, "민아");
  EXPECT_EQ(read->mentor->age, -2);
  EXPECT_FALSE(read->mentor->mentor);
}

TEST_F(ObjectStreamTest, KeepsValuesIdentityAndRunTimeTypes) {
  const Ref<Club> saved = MakeClub();
  const Ref<Club> club = ObjectStream::Read<Club>(ObjectStream::Write(*saved));
  ASSERT_TRUE(club);
  const auto values = [](const Club& c) {
    return std::tie(c.isOpen, c.level, c.rank, c.coins, c.rating, c.founded, c.gate, c.streak, c.scores, c.mottos,
                    c.results);
  };
  EXPECT_TRUE(values(*club) == values(*saved));
  // An empty list and an absent one are different values and must not turn into each other.
  EXPECT_TRUE(club->emptyList && club->emptyList->empty());
  EXPECT_FALSE(club->absentList);
  EXPECT_TRUE(club->mascot.As<Pitcher>());

  ASSERT_EQ(club->members.size(), 3);
  const Ref<Pitcher> ace = club->members[0].As<Pitcher>();
  EXPECT_EQ(std::tie(ace->name, ace->hand, ace->speed, ace->warmth), std::tuple("박민아", Hand::Right, 104.5f, 0));
  EXPECT_FALSE(club->members[1]);
  // The same pitcher is a member, a mentor and an entry in the map. It has to come back as one
  // object and not as three equal ones.
  EXPECT_TRUE(club->members[2]->mentor == ace);
  EXPECT_TRUE(club->byNumber.begin()->second == ace);
}

TEST_F(ObjectStreamTest, ReadsWhatOtherWritersAndOlderVersionsMayWrite) {
  const std::string list = Byte(4) + Int(3) + Text("System.Collections.Generic.List`1[[System.String, System]]") +
                           Int(2) + Text("_items") + Text("_size") + Byte(6) + Byte(0) + Byte(8) + Reference(4) +
                           Int(2);
  // The array has four places: a text, a reference to that text, and a run of two nulls. The list
  // before it gives its size as 2, so the two spare places must not become mottos.
  const std::string longerArray = Byte(17) + Int(4) + Int(4) + String(5, "go") + Reference(5) + Byte(13) + Byte(2);
  const Ref<Club> club =
      ObjectStream::Read<Club>(Stream(ClassWith(1, "sample.Club", "mottos") + Reference(3) + list + longerArray));
  ASSERT_TRUE(club);
  EXPECT_THAT(club->mottos, testing::ElementsAre("go", "go"));

  // A dictionary without a member for its pairs is read as well and does not fail the whole club.
  const std::string mapWithoutPairs = ClassWith(3, "System.Collections.Generic.Dictionary`2[]", "Comparer") + kNull;
  EXPECT_TRUE(ObjectStream::Read<Club>(Stream(ClassWith(1, "sample.Club", "byNumber") + mapWithoutPairs)));
  std::string unknownMember;
  EXPECT_TRUE(ObjectStream::Read<Club>(Stream(ClassWith(1, "sample.Club", "dropped") + String(3, "old")), nullptr,
                                       &unknownMember));
  EXPECT_EQ(unknownMember, "Club.dropped");
  // The text still holds the name from the read before; a read that knows every member has to
  // empty it.
  ObjectStream::Read<Club>(ObjectStream::Write(*MakeClub()), nullptr, &unknownMember);
  EXPECT_EQ(unknownMember, "");
}

TEST_F(ObjectStreamTest, RefusesHostileStreams) {
  constexpr int kHuge = 0x7FFFFFFF;
  const std::string mentor = ClassWith(1, "sample.Member", "mentor");
  const std::string mottos = ClassWith(1, "sample.Club", "mottos");
  const std::string mascot = ClassWith(1, "sample.Club", "mascot");
  // The length is written in groups of seven bits, lowest first, with the high bit set while more
  // follow: 1 << 14 is 80 80 01. In the same way 80 80 20 is 1 << 19, and 81 80 80 04 is (8 << 20)
  // + 1.
  const std::string longText = Byte(6) + Int(4) + "\x80\x80\x01" + std::string(1 << 14, 'x');
  const std::string halfMegabyte = Byte(6) + Int(4) + "\x80\x80\x20" + std::string(1 << 19, 'x');
  const std::string beyondAnySave = Byte(6) + Int(3) + "\x81\x80\x80\x04" + std::string((8 << 20) + 1, 'x');
  // Each record refers to the next, which then follows beside it and not inside it. The bytes are
  // not nested, but the objects form a chain of 50,000 links.
  const auto link = [](int i) { return Reference(i + 3) + SameClassAsRoot(i + 3); };
  // Each stream breaks one rule, and its reason must appear in the error, so a refusal on other
  // grounds fails the case. In the case of 5001 values, one text of 16,384 bytes is followed by
  // 5000 references to it. The stream is small, but the texts would take about 82 million bytes if
  // each were written out.
  const struct {
    std::string records;
    const char* reason;
  } cases[] = {
      {mottos + Byte(17) + Int(3) + Int(kHuge) + Byte(14) + Int(kHuge), "more values are announced"},
      {mottos + Byte(17) + Int(3) + Int(-1), "negative count"},
      {mottos + Byte(17) + Int(3) + Int(1) + Byte(13) + Byte(9), "run of nulls"},
      {Byte(6) + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
      {Byte(5) + Int(1) + Text("sample.Member") + Int(kHuge), "cut short"},
      {mentor + Repeated(50'000, [](int i) { return SameClassAsRoot(i + 3); }) + kNull, "nested too deeply"},
      {mentor + Repeated(50'000, link) + kNull, "chain of records"},
      {mottos + Byte(17) + Int(3) + Int(5001) + longText + Repeated(5000, [](int) { return Reference(4); }),
       "too large to be written again"},
      {mottos + Byte(17) + Int(3) + Int(200'000) + Byte(14) + Int(200'000) + halfMegabyte,
       "more nulls are run together"},
      {mottos + beyondAnySave, "longer than any save"},
      {mentor + Reference(1), "holds itself"},
      {mentor + SameClassAsRoot(3) + Reference(1), "holds itself"},
      {mentor + Reference(7), "leads nowhere"},
      {mentor + SameClassAsRoot(1) + kNull, "id is used twice"},
      {mentor + String(3, "Jun"), "in place of a Member"},
      {mentor + ClassWith(3, "sample.Club", "mascot") + kNull, "a Club stands in place of a Member"},
      {ClassWith(1, "sample.Member", "age") + Byte(8) + Byte(11) + Int(0), "another type"},
      {mascot + ClassWith(3, "sample.Unheard", "x") + kNull, "unknown class"},
      {mascot + ClassWith(3, "engine.Label", "text") + kNull, "not a saved record"},
      {mentor + kNull + Byte(11), "bytes follow"},
  };
  for (const auto& [records, reason] : cases) {
    std::string error;
    // Any object is accepted as the root here, so a case is not refused merely for its root's
    // class.
    EXPECT_FALSE(ObjectStream::Read(Stream(records), DescriptionOf<Object>(), &error)) << reason;
    EXPECT_THAT(error, HasSubstr(reason));
  }
}

// The format has no checksum, so a flipped bit in a plain value reads as another value.
TEST_F(ObjectStreamTest, RefusesEveryCutAndSurvivesEveryDamagedByte) {
  Bytes bytes = ObjectStream::Write(*MakeClub());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The cut is tested while the bytes are whole, from the empty stream up to one byte short of
    // the end.
    EXPECT_FALSE(ObjectStream::Read<Club>(ByteView(bytes).first(i))) << i;
    bytes[i] ^= 1 << (i % 8);
    if (const Ref<Club> club = ObjectStream::Read<Club>(bytes)) {
      // A damaged stream may be refused or read, but what was read must be a sound club that can
      // be written and read once more.
      EXPECT_TRUE(ObjectStream::Read<Club>(ObjectStream::Write(*club))) << i;
    }
    // The second flip undoes the first, so one byte at a time is damaged.
    bytes[i] ^= 1 << (i % 8);
  }
}

// A field that the stream has to leave out must say so in its description, or its value would be lost unnoticed.
TEST_F(ObjectStreamTest, EveryRecordClassOfTheGameCanBeSavedWhole) {
  for (const TypeInfo* type : Types::ConcreteSubclassesOf(DescriptionOf<Record>())) {
    for (const FieldInfo& field : type->fields) {
      EXPECT_EQ(ObjectStream::IsSaved(field), field.saved) << type->name << "." << field.name;
    }
    std::string error;
    // The view passed to Write does not own the object, so `blank` has to live until the bytes are
    // made.
    const std::shared_ptr<void> blank = type->makeShared();
    // A blank record has its fields at their defaults, and even that must pass through writing and
    // reading.
    const Bytes bytes = ObjectStream::Write(*ValueAt<Object>(blank.get()));
    EXPECT_TRUE(ObjectStream::Read(bytes, *type, &error)) << type->name << ": " << error;
  }
}

TEST_F(ObjectStreamTest, XmlTextNamesFieldsAndSubclasses) {
  // The club is a temporary that lives to the end of this statement, which is long enough because
  // the text is returned by value. The pieces looked for below cover a number beyond 32 bits, a
  // subclass named by its type, an enum written by name and a list that is absent.
  const std::string xml = ToXmlText(TypeOf<Club>(), AddressOf(*MakeClub()));
  for (const char* piece :
       {"<coins>5000000000</coins>", "<item type=\"Pitcher\">", "<hand>Right</hand>", "<absentList nil=\"true\" />"}) {
    EXPECT_THAT(xml, HasSubstr(piece));
  }
}

// The known answer is the CBC example of FIPS 81; a block of padding follows it.
TEST(DesCipherTest, GivesThePublishedAnswerAndRefusesBadPadding) {
  const DesCipher cipher = *DesCipher::Create("\x01\x23\x45\x67\x89\xAB\xCD\xEF", "\x12\x34\x56\x78\x90\xAB\xCD\xEF");
  const std::string_view text = "Now is the time for all ";
  const Bytes plain(text.begin(), text.end());
  Bytes enciphered = cipher.Encipher(plain);
  EXPECT_EQ(cipher.Decipher(enciphered), plain);
  // The text is 24 bytes, three full blocks of 8. Padding is added even then, so that its end can
  // be told from the text, which makes 32.
  ASSERT_EQ(enciphered.size(), 32);

  enciphered.resize(24);
  EXPECT_EQ(enciphered, (Bytes{0xE5, 0xC7, 0xCD, 0xDE, 0x87, 0x2B, 0xF2, 0x7C, 0x43, 0xE9, 0x34, 0x00,
                               0x8C, 0x38, 0x9C, 0x0F, 0x68, 0x37, 0x88, 0x49, 0x9A, 0x7C, 0x05, 0xF6}));
  // Without the fourth block the text ends in a space, whose value of 32 is no possible padding
  // length for blocks of 8, so deciphering gives nothing.
  EXPECT_FALSE(cipher.Decipher(enciphered));
  EXPECT_FALSE(DesCipher::Create("short", "12345678"));
}

}  // namespace
}  // namespace sample
