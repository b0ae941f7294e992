/*
 * Writes small curve files to a temporary folder, loads them as named sets and checks the parsed
 * keyframes, the errors logged for bad input and how an action plays a set on a node. A set is
 * spread over channel files that share a prefix; it is loaded by that prefix with its folder and
 * looked up by the bare name. The first fixture writes and loads sets, and the second adds a
 * running scene with one node. Log captures are opened just before the call under test, so they
 * hold only its messages.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kzlib/ui/kzContentSPL.h"
#include "kzlib/ui/kzSPLAction.h"
#include "kzlib/ui/kzSPLData.h"
#include "kzlib/ui/kzSPLDataList.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Table = std::vector<std::pair<float, float>>;  // (time, value)

// Pairs can be compared with ==, so a test can check a whole table at once.
Table table(const kzSPLData& set, kzSPLData::Channel channel) {
    Table out;
    for (const kzSPLData::STV& key : set.GetTable(channel)) {
        out.emplace_back(key.time, key.value);
    }
    return out;
}

// Every test names its own sets: the registry lives as long as the program.
class kzSPLTest : public ::testing::Test {
protected:
    // Writes the channel files of a set and returns its prefix.
    std::string Write(const std::string& name, const std::map<std::string, std::string>& channels) {
        // The set "swing" with the suffix "_angle" becomes swing_angle.spl. An empty map writes
        // nothing, which gives a prefix without files.
        for (const auto& [suffix, text] : channels) {
            folder.write(name + suffix + ".spl", text);
        }
        return folder.path() + name;
    }

    const kzSPLData& Load(const std::string& name, const std::map<std::string, std::string>& channels) {
        kzSPLDataList::Load(Write(name, channels));
        const kzSPLData* set = kzSPLDataList::Get(name);
        EXPECT_NE(set, nullptr) << name;
        return *set;
    }

    testsupport::TempFolder folder;
};

TEST_F(kzSPLTest, KeyframesAreReadAt60FramesASecondAndInterpolated) {
    const kzSPLData& set = Load("swing", {{"_angle", "0 0\n30 90\n60 0\n"}});
    // Frame numbers become seconds by dividing by 60: frame 30 is 0.5 and frame 60 is 1.
    EXPECT_EQ(table(set, kzSPLData::ANGLE), (Table{{0, 0}, {0.5f, 90}, {1, 0}}));
    EXPECT_FLOAT_EQ(set.GetDuration(), 1);
    const std::vector<kzSPLData::STV>& angle = set.GetTable(kzSPLData::ANGLE);
    // Between two keys the value is linear: 0.25 is halfway from 0 to 0.5 and gives 45. Times
    // before the first key or after the last take the value of that key.
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 45}, {0.5f, 90}, {0.75f, 45}, {1, 0}, {3, 0}};
    for (const auto& [time, value] : cases) {
        EXPECT_FLOAT_EQ(kzSPLData::_Get(angle, time), value) << time;
    }
}

TEST_F(kzSPLTest, OnlyLinesOfAFrameASpaceAndAValueAreKeyframes) {
    testsupport::LogCapture capture;
    const kzSPLData& set = Load("lines", {{"_x",
                                           "15 2.5\r\n"  // carriage return dropped
                                           "15  2.5\n"   // two spaces
                                           "15,2.5\n"    // a comma
                                           "15 2.5 3\n"  // three parts
                                           "16 2.5 \n"   // trailing space
                                           " 17 1\n"     // leading space
                                           "18\n"        // one part
                                           "abc 1\n"     // no number
                                           "19 nan\n"    // not finite
                                           "\n"          // empty: no keyframe and no complaint
                                           "30 -4e1\n"}});
    // Only the first and the last line survive: 15 / 60 = 0.25 and 30 / 60 = 0.5. The exponent
    // form -4e1 is a valid value, -40.
    EXPECT_EQ(table(set, kzSPLData::X), (Table{{0.25f, 2.5f}, {0.5f, -40}}));
    const std::string file = folder.path() + "lines_x.spl";
    int complaints = 0;
    for (const std::string& line : capture.lines()) {
        // Only this kind of message is counted, so other log lines cannot change the result.
        if (line.find("is not \"frame value\"") != std::string::npos) {
            ++complaints;
            EXPECT_NE(line.find(file), std::string::npos) << line;
        }
    }
    // Nine of the eleven lines are not keyframes, and the empty one among them is skipped
    // silently.
    EXPECT_EQ(complaints, 8);
}

TEST_F(kzSPLTest, TheLongestChannelGivesTheDuration) {
    // The x channel ends at 120 / 60 = 2 seconds and the angle at 1, so the set lasts 2.
    const kzSPLData& set = Load("long", {{"_x", "0 0\n120 1\n"}, {"_angle", "0 0\n60 10\n"}});
    EXPECT_FLOAT_EQ(set.GetDuration(), 2);
}

TEST_F(kzSPLTest, LoadingTheSameNameAgainReportsItAndKeepsTheSecondLoad) {
    const std::string prefix = Write("twice", {{"_x", "0 0\n60 1\n"}});
    kzSPLDataList::Load(prefix);
    const kzSPLData* first = kzSPLDataList::Get("twice");
    folder.write("twice_x.spl", "0 5\n");
    folder.write("twice_y.spl", "0 0\n90 1\n");
    testsupport::LogCapture capture;
    kzSPLDataList::Load(prefix);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Error: SPLData " + prefix + " already added"});
    const kzSPLData* second = kzSPLDataList::Get("twice");
    EXPECT_EQ(second, first);  // reloaded in place: actions keep a valid set
    // The new file replaces the old keys and is not merged with them: the former key at frame 60
    // is gone.
    EXPECT_EQ(table(*second, kzSPLData::X), (Table{{0, 5}}));
    EXPECT_EQ(table(*second, kzSPLData::Y), (Table{{0, 0}, {1.5f, 1}}));
    // The duration is worked out anew as well: x now has a single key at 0, so y decides with 90 /
    // 60 = 1.5.
    EXPECT_FLOAT_EQ(second->GetDuration(), 1.5f);
}

TEST_F(kzSPLTest, BadSetsAreReportedWithTheirFileAndNeverRead) {
    // The shortest ending, "_x.spl", has 6 characters, so 250 + 6 = 256 is past the limit of 255
    // even before the folder is added.
    const std::string tooLong(250, 'n');
    const struct {
        const char* name;
        std::string setName;
        std::map<std::string, std::string> channels;
        std::vector<std::string> errors;  // with {folder} for the folder
    } cases[] = {
        {"no file", "nofile", {}, {"Error: no data in spl {folder}nofile ?"}},
        {"empty file",
         "empty",
         {{"_x", ""}},
         {"Error: kzSPLData: no keyframe in curve file {folder}empty_x.spl", "Error: no data in spl {folder}empty ?"}},
        {"no line parses",
         "garbage",
         {{"_y", "x\n"}},
         {"Error: kzSPLData: line 1 of curve file {folder}garbage_y.spl is not \"frame value\", skipped",
          "Error: kzSPLData: no keyframe in curve file {folder}garbage_y.spl", "Error: no data in spl {folder}garbage ?"}},
        {"empty channel beside a good one",
         "half",
         {{"_angle", "\n"}, {"_x", "0 0\n60 1\n"}},
         {"Error: kzSPLData: no keyframe in curve file {folder}half_angle.spl"}},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture capture;
        kzSPLDataList::Load(Write(c.setName, c.channels));
        std::vector<std::string> expected;
        for (std::string error : c.errors) {
            // 8 is the length of "{folder}". Every error text must hold that mark, since replace
            // throws when find returns npos; only its first occurrence is replaced.
            error.replace(error.find("{folder}"), 8, folder.path());
            expected.push_back(error);
        }
        EXPECT_EQ(capture.lines(), expected) << c.name;
        // A set without data is still registered, so a lookup gives an empty set and not null.
        ASSERT_NE(kzSPLDataList::Get(c.setName), nullptr) << c.name;
    }
    // A duration of -1 marks a set without a single keyframe. In "half" the empty angle channel
    // does no harm, and x alone gives the duration 1.
    EXPECT_FLOAT_EQ(kzSPLDataList::Get("empty")->GetDuration(), -1);
    EXPECT_TRUE(kzSPLDataList::Get("half")->GetTable(kzSPLData::ANGLE).empty());
    EXPECT_FLOAT_EQ(kzSPLDataList::Get("half")->GetDuration(), 1);

    // A name the 255-character buffer cannot hold is refused, never cut to another file's.
    testsupport::LogCapture capture;
    kzSPLDataList::Load(folder.path() + tooLong);
    int refused = 0;
    for (const std::string& line : capture.lines()) {
        // The comparison is true or false and adds 1 or 0 to the count.
        refused += line.find("curve file name longer than 255 characters: " + folder.path() + tooLong) !=
                   std::string::npos;
    }
    // One refusal for each channel a set looks for: angle, x, y, size, sizex, sizey, visibility
    // and opacity.
    EXPECT_EQ(refused, 8);
    EXPECT_TRUE(capture.contains("Error: no data in spl " + folder.path() + tooLong + " ?"));
}

TEST_F(kzSPLTest, AContentLoadsItsSetWhichOutlivesTheUnload) {
    kzContentSPL content(Write("content", {{"_size", "0 1\n6 2\n"}}).c_str(), true);
    EXPECT_EQ(content.GetNbLoadSteps(), 1);
    content.FullLoad();
    EXPECT_TRUE(content.IsLoaded());
    content.Unload();
    EXPECT_EQ(content.GetState(), kzContent::UNLOADED);
    // The registry keeps the set, so unloading the content does not take it away from actions that
    // still use it.
    ASSERT_NE(kzSPLDataList::Get("content"), nullptr);
    EXPECT_FLOAT_EQ(kzSPLDataList::Get("content")->GetDuration(), 0.1f);
}

// What an action drives on its node.
struct Look {
    float rotation, scaleX, scaleY, x, y;
    bool visible;
};

class kzSPLActionTest : public kzSPLTest {
protected:
    kzSPLActionTest() {
        node = engine::Node::create();
        // Odd starting values, so that a property an action leaves alone can be told from one it
        // sets to 0 or 1.
        node->setPosition(-7, -9);
        node->setScale(5);
        node->setRotation(33);
        engine.scene()->addChild(node);
    }

    Look LookOf() const {
        return {node->getRotation(), node->getScaleX(), node->getScaleY(), node->getPositionX(), node->getPositionY(),
                node->isVisible()};
    }

    // This member has the same name as the namespace. Before :: the compiler considers only
    // namespaces and types, so engine::Node still means the class.
    testsupport::HeadlessDirector engine;
    engine::Node* node = nullptr;
};

// Steps of 1/60 s add up rounding errors, so numbers are compared with a tolerance, a wider one
// for rotation and position, whose values are larger.
void ExpectLook(const Look& is, const Look& expected, const std::string& where) {
    EXPECT_NEAR(is.rotation, expected.rotation, 1e-3f) << where;
    EXPECT_NEAR(is.scaleX, expected.scaleX, 1e-4f) << where;
    EXPECT_NEAR(is.scaleY, expected.scaleY, 1e-4f) << where;
    EXPECT_NEAR(is.x, expected.x, 1e-3f) << where;
    EXPECT_NEAR(is.y, expected.y, 1e-3f) << where;
    EXPECT_EQ(is.visible, expected.visible) << where;
}

TEST_F(kzSPLActionTest, PlaysEveryChannelForwardAndReversedAt60FramesASecond) {
    // Curve values are relative: x and y are multiplied by the width and height given to the
    // action, sizes by its scale, and the angle is applied with the opposite sign.
    Load("dance", {{"_angle", "0 0\n60 90\n"},
                   {"_sizex", "0 1\n60 3\n"},
                   {"_sizey", "0 2\n60 2\n"},
                   {"_size", "0 9\n"},  // ignored beside the per-axis scales
                   {"_x", "0 0\n60 1\n"},
                   {"_y", "0 1\n60 0\n"},
                   {"_visibility", "0 1\n30 1\n31 0\n"}});
    // width 200, height 100, scale 2; frames of 1/60 s.
    const struct {
        int frame;
        // At frame 15 a quarter of the curves has played: angle 22.5 gives -22.5, size x 1.5 * 2 =
        // 3, size y 2 * 2 = 4, x 0.25 * 200 = 50 and y 0.75 * 100 = 75.
        Look forward;
        // Reversed play reads the curves from the end: its frame 15 looks like forward frame 45,
        // and both directions meet at frame 30.
        Look reversed;
    } cases[] = {
        {1, {-1.5f, 2 * (1 + 2 / 60.0f), 4, 200 / 60.0f, 100 * 59 / 60.0f, true},
         {-88.5f, 2 * (3 - 2 / 60.0f), 4, 200 * 59 / 60.0f, 100 / 60.0f, false}},
        {15, {-22.5f, 3, 4, 50, 75, true}, {-67.5f, 5, 4, 150, 25, false}},
        {30, {-45, 4, 4, 100, 50, true}, {-45, 4, 4, 100, 50, true}},
        {45, {-67.5f, 5, 4, 150, 25, false}, {-22.5f, 3, 4, 50, 75, true}},
        {60, {-90, 6, 4, 200, 0, false}, {0, 2, 4, 0, 100, true}},
    };
    for (bool reverse : {false, true}) {
        node->runAction(kzSPLAction::actionWithFile("dance", reverse, 200, 100, 2));
        int frame = 0;
        for (const auto& c : cases) {
            // The cases give absolute frames, so only the difference is run, for example 15 more
            // from frame 15 to 30. They must stay in rising order.
            engine.runFrames(c.frame - frame);
            frame = c.frame;
            ExpectLook(LookOf(), reverse ? c.reversed : c.forward,
                       (reverse ? "reversed frame " : "frame ") + std::to_string(frame));
        }
        // The finished action has left the node, so the reversed run does not compete with the
        // forward one.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(kzSPLActionTest, MissingChannelsLeaveTheirPartOrTakeTheirDefault) {
    const struct {
        const char* name;
        std::map<std::string, std::string> channels;
        // Without any position or angle channel the node keeps its own values. With only one of x
        // and y the other counts as 0.5: y becomes 0.5 * 100 = 50, or x 0.5 * 200 = 100. A missing
        // scale counts as 1, so it becomes 1 * 3 = 3 and the node's 5 is lost. Where one axis has
        // its own size, "_size" is ignored for the other too, which gets 3 and not 21.
        Look after;  // after the last frame; the node starts at (-7, -9), scale 5, rotation 33
    } cases[] = {
        {"no position and no scale channel", {{"_angle", "0 0\n6 10\n"}}, {-10, 3, 3, -7, -9, true}},
        {"only x", {{"_x", "0 0\n6 0.25\n"}}, {33, 3, 3, 50, 50, true}},
        {"only y", {{"_y", "0 0\n6 0.25\n"}}, {33, 3, 3, 100, 25, true}},
        {"uniform size", {{"_size", "0 1\n6 2\n"}}, {33, 6, 6, -7, -9, true}},
        {"only size y", {{"_sizey", "0 1\n6 2\n"}, {"_size", "0 7\n6 7\n"}}, {33, 3, 6, -7, -9, true}},
        {"angle held after its end", {{"_angle", "0 0\n3 12\n"}, {"_x", "0 0\n6 1\n"}}, {-12, 3, 3, 200, 50, true}},
    };
    int set = 0;
    for (const auto& c : cases) {
        const std::string name = "missing" + std::to_string(set++);
        Load(name, c.channels);
        // The previous case has moved the node, and a channel missing now would show that result
        // instead of the starting values.
        node->setPosition(-7, -9);
        node->setScale(5);
        node->setRotation(33);
        node->runAction(kzSPLAction::actionWithFile(name, false, 200, 100, 3));
        // Six frames are the length of every set here. The angle that ends at frame 3 must hold
        // its last value until then.
        engine.runFrames(6);
        ExpectLook(LookOf(), c.after, c.name);
    }
}

TEST_F(kzSPLActionTest, TheOpacityChannelIsReportedOnEveryUpdateAndNotPlayed) {
    Load("fade", {{"_opacity", "0 0\n6 1\n"}});
    node->setOpacity(100);
    testsupport::LogCapture capture;
    node->runAction(kzSPLAction::actionWithFile("fade", false, 1, 1, 1));
    engine.runFrames(6);
    EXPECT_EQ(node->getOpacity(), 100);
    // One message for each of the six frames, while the node keeps the opacity 100 it had before.
    EXPECT_EQ(capture.lines(), std::vector<std::string>(6, "Error: not supported"));
}

TEST_F(kzSPLActionTest, AnUnknownSetGivesBothErrorsAndAnActionThatChangesNothing) {
    testsupport::LogCapture capture;
    // An unknown name still gives a usable action of duration 0, so a caller can run it without a
    // null check.
    kzSPLAction* action = kzSPLAction::actionWithFile("never loaded", false, 200, 100, 3);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Error: could not find spl (never loaded)",
                                                         "Error: could not find spl prefix (never loaded)"}));
    EXPECT_FLOAT_EQ(action->getDuration(), 0);
    node->runAction(action);
    engine.runFrames(1);
    // The scale stays 5 and does not become 3: the default for a missing channel applies only to a
    // set that was found.
    ExpectLook(LookOf(), {33, 5, 5, -7, -9, true}, "unknown set");
    // With no duration, the action is already over after a single frame.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
