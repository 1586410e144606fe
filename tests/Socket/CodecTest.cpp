/*
 * Checks the bytes that MyIO writes and reads, the numbering of messages, and how FrameCutter
 * turns a stream into messages. Payloads are written as hex text and turned into bytes by the wire
 * helpers, so the expected layout can be read in the test itself. Reads consume a message's buffer
 * in order, and therefore each test must read its fields in the order in which they were laid
 * down.
 */
#include <gmock/gmock.h>

#include "Socket/MyIO.h"
#include "Socket/SocketFrame.h"
#include "Wire.h"
#include "engine/core/PerRun.h"

using namespace wire;
using testing::ElementsAre;

namespace {

// The command number plays no part in the tests that use this; only the payload is read.
Message holding(const std::string& payload) {
    return Message(ServerCommand::Toast, bytesOf(payload));
}

TEST(CodecTest, FieldsAreWrittenBigEndian) {
    Message message;
    MyIO::writeInt(-2, message);
    MyIO::writeShort(0x1234, message);
    MyIO::writeLong(1, message);
    MyIO::writeBoolean(true, message);
    MyIO::writeString("", message);
    // Text is a two-byte count followed by 16-bit units. The last character does not fit into one
    // unit and goes out as FFFD, so the count is 3.
    MyIO::writeString("L\u1EA1\U0001F600", message);
    MyIO::writeArrayInt(std::array{7, 8}, message);
    MyIO::writeArrayString(std::array{std::string("v")}, message);
    MyIO::write(Bytes{0xAB}, message);
    EXPECT_EQ(hexOf(message.getBuffer().getData()),
              hex("FFFFFFFE 1234 0000000000000001 01 0000 0003 004C 1EA1 FFFD"
                  "0002 00000007 00000008 0001 0001 0076 0001 AB"));
}

TEST(CodecTest, FieldsAreReadBack) {
    Message message =
        holding("FFFFFFFFFFFFFFFF 00000100 8000 02 0003 1EA1 AC00 D800 0001 FFFFFFFD 0001 0001 0076");
    EXPECT_EQ(MyIO::readLong(message), -1);
    EXPECT_EQ(MyIO::readInt(message), 256);
    EXPECT_EQ(MyIO::readShort(message), -32768);
    // The byte here is 02: a value other than 1 does not read as true.
    EXPECT_FALSE(MyIO::readBoolean(message));
    // D800 is half of a surrogate pair with no partner, and is read as the replacement character.
    EXPECT_EQ(MyIO::readString(message), "\u1EA1\uAC00\uFFFD");
    EXPECT_THAT(MyIO::readArrayInt(message), ElementsAre(-3));
    EXPECT_THAT(MyIO::readArrayString(message), ElementsAre("v"));
    EXPECT_TRUE(message.getBuffer().isIntact());
}

TEST(CodecTest, AFieldThatIsNotAllThereReadsAsNothing) {
    Message number = holding("7F7F7F");
    // Three bytes cannot fill a four-byte number, so the result is 0 and the buffer remembers the
    // failure.
    EXPECT_EQ(MyIO::readInt(number), 0);
    EXPECT_FALSE(number.getBuffer().isIntact());

    // 7FFF promises 32767 characters where one follows; such a length must not lead to a read past
    // the end.
    for (const char* payload : {"", "7FFF 0041", "FFFF 0041"}) {
        Message message = holding(payload);
        EXPECT_EQ(MyIO::readString(message), "") << payload;
        EXPECT_FALSE(message.getBuffer().isIntact()) << payload;
    }
}

TEST(CodecTest, ACloneKeepsTheIdButUsesOneUp) {
    Message first = holding("2A");
    first.lag = 9;
    MyIO::readByte(first);
    Message copy = first.clone();
    EXPECT_EQ(copy.getId(), first.getId());
    EXPECT_EQ(copy.lag, 9);
    // One byte was read from the first message before cloning, yet the copy gives 2A, which is 42,
    // from its beginning.
    EXPECT_EQ(MyIO::readByte(copy), 42);
    // The clone drew the next number from the counter before taking over the old id, so a new
    // message is two further on.
    EXPECT_EQ(Message().getId(), first.getId() + 2);
}

TEST(CodecTest, EachRunNumbersItsMessagesFromOne) {
    const Message first;
    const Message second;
    EXPECT_EQ(second.getId(), first.getId() + 1);
    // Ending the run resets the counter; before that only the difference of two ids is certain, as
    // earlier tests may have made messages.
    engine::endRun();
    EXPECT_EQ(Message().getId(), 1);
}

TEST(FrameCutterTest, FramesMayBeSplitAnywhere) {
    // A frame is a four-byte data length, a four-byte command, an eight-byte server time and then
    // the data. The first has length 2, command 0x36, which is 54, time 5 and data ABCD.
    const Bytes stream = bytesOf(
        "00000002 00000036 0000000000000005 ABCD"
        "00000000 0000001B 0000000000000006"
        "00000001 FFFFFF9D 0000000000000007 EF");
    // Both ends are included, so the whole stream also arrives in one piece. One append can
    // complete several frames, hence the inner loop.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        FrameCutter cutter;
        std::vector<std::string> seen;
        for (const std::span part : {std::span(stream).first(split), std::span(stream).subspan(split)}) {
            cutter.append(part);
            while (const auto message = cutter.next(0)) {
                seen.push_back(std::to_string(message->commandNumber()) + ":" +
                               hexOf(message->getBuffer().getData()));
            }
        }
        EXPECT_THAT(seen, ElementsAre("54:ABCD", "27:", "-99:EF")) << "split at " << split;
        EXPECT_EQ(cutter.serverTime(), 7);
    }
}

TEST(FrameCutterTest, LagCountsFromTheMostPunctualFrame) {
    FrameCutter cutter;
    const auto lagOf = [&](int serverTime, int now) {
        cutter.append(bytesOf(fromServer(1, "", serverTime)));
        return cutter.next(now)->lag;
    };
    // The clocks differ by 4000, 4250, 3000 and 3100. Lag is the excess over the smallest
    // difference so far, so the third frame sets a new base and the fourth is 100 late.
    EXPECT_EQ(lagOf(1000, 5000), 0);
    EXPECT_EQ(lagOf(2000, 6250), 250);
    EXPECT_EQ(lagOf(4000, 7000), 0);
    EXPECT_EQ(lagOf(5000, 8100), 100);
}

}  // namespace
