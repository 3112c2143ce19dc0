/*
 * Sends requests straight to the API object of a test house and compares the answers, with no
 * socket between them. Configuration calls go through Handle with an HTTP key, while a signed-in
 * Visitor uses Post and Rpc. An error reads as its status followed by its message. The last tests
 * give raw bytes to ParseHttpHead, which has three outcomes: a head, nothing while more bytes are
 * needed, or a thrown Refusal.
 */
#include "../HouseTest.h"

namespace velmora::house {
namespace {

using testing::StartsWith;
using HttpApiTest = HouseTest;

TEST_F(HttpApiTest, TheLaunchConfigurationLeadsToTheGameConfiguration) {
  house.configuration.isUnderMaintenance = true;
  // The launch configuration sends clients to the host they asked for, so the Host header is split
  // into the name and the port.
  const Json launch = Json::Parse(house.api.Handle({"GET", "/launch-config", {{"host", "cards.lan:7350"}}}).body);
  for (const std::string keySet : {"_P", "_D", "_Local_D"}) {
    EXPECT_EQ(launch["ServerHost" + keySet].AsText(), "cards.lan");
    EXPECT_EQ(launch["ServerPort" + keySet].AsInteger(), 7350);
    EXPECT_EQ(launch["ServerKey" + keySet].AsText(), house.configuration.serverKey);
  }
  EXPECT_EQ(launch["AppVersion"].AsText(), VELMORA_VERSION);
  EXPECT_TRUE(launch["ServerUpdateInProgress"].AsBool());

  const auto call = [&](const std::string& key, const char* rpcId) {
    return Told(house.api.Handle({"POST", "/api/rpc", {{"x-http-key", key}}, Fill(R"({"rpc_id":"$"})", rpcId)}));
  };
  const std::string key = launch["ServerHttpKey_P"].AsText();
  EXPECT_THAT(Json::Parse(call(key, "fetch_remote_config"))["payload"].AsText(),
              StartsWith(R"({"game_config":{"OnGuestRegisterCoins":100000,)"));
  // The two refusals differ: the first call has a wrong key, while the second has the right key
  // but names a procedure that needs a player's session.
  EXPECT_EQ(call("guess", "fetch_remote_config"), "401 Invalid key.");
  EXPECT_EQ(call(key, "get_daily_bonus"), "401 Invalid session.");
}

TEST_F(HttpApiTest, TellsTheTime) {
  // The client's own time comes back as client_time beside the house's clock in server_time, and
  // the text "True" is read as a boolean.
  const Json time = Json::Parse(Guest("Ann").Rpc("get_server_time", R"({"server_time": 9800.5,"is_reset": "True"})"));
  EXPECT_EQ(time.Dump(), R"({"client_time":9800.5,"server_time":1893499200000,"is_reset":true})");
}

TEST_F(HttpApiTest, RefusesWhatItCannotRead) {
  Visitor& ann = Guest("Ann");
  // The first body is not JSON at all; the second is, but its ids are not a list.
  EXPECT_EQ(ann.Post("users.get", "]"), "400 Unreadable request.");
  EXPECT_EQ(ann.Post("users.get", R"({"ids":5})"), "400 Unreadable request.");
  EXPECT_EQ(ann.Post("match.join"), "404 Operation not found.");
  EXPECT_EQ(ann.Rpc("update_user_data", "rubbish"), "400 Unreadable request.");
  EXPECT_EQ(ann.Rpc("mint_chips"), "404 Procedure not found.");
}

TEST(HttpHeadTest, ReadsAHeadOnceItIsWhole) {
  const std::string bytes = "POST /api/rpc?x=1 HTTP/1.1\r\nHOST:  a:1 \r\nContent-Length: 2\r\n\r\n{}GET";
  // Six bytes less cuts off the body, the start of the next request and the last newline of the
  // head. That is an unfinished head, not a bad one, so nothing is thrown.
  EXPECT_FALSE(ParseHttpHead(bytes.substr(0, bytes.size() - 6)));
  // The query is not part of the path, names are found in any case, and the spaces around a value
  // are dropped. "GET" after the two bytes of the body belongs to the next request.
  const HttpHead head = ParseHttpHead(bytes).value();
  EXPECT_EQ(head.request.path, "/api/rpc");
  EXPECT_EQ(head.request.Header("Host"), "a:1");
  EXPECT_EQ(bytes.substr(head.size, head.bodySize), "{}");
}

TEST(HttpHeadTest, RefusesOneThatIsMalformedOrOutOfBounds) {
  // The length of 1,048,577 is one byte over a mebibyte. The last case has no end of head within
  // the greatest size allowed, so it is refused instead of waited for.
  for (const std::string& bytes : {
           std::string("\r\n\r\n"),
           std::string("GET /\r\n\r\n"),
           std::string("GET / HTTP/1.1\r\nno colon\r\n\r\n"),
           std::string("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n"),
           std::string("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n"),
           std::string("POST / HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n"),
           std::string("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"),
           std::string(kMaxHeadBytes, 'x'),
       }) {
    EXPECT_THROW(ParseHttpHead(bytes), Refusal) << bytes.substr(0, 80);
  }
}

TEST(HttpHeadTest, ReadsAHeadOfAHundredFieldsAndRefusesOneOfMoreAsTooLarge) {
  const auto head = [](int fields) {
    std::string bytes = "GET / HTTP/1.1\r\n";
    // Names repeat after x49, so a hundred fields give each name twice, and the values of a
    // repeated field are joined with a comma.
    for (int field = 0; field < fields; ++field) bytes += Fill("x$: a\r\n", field % 50);
    return bytes + "\r\n";
  };
  EXPECT_EQ(ParseHttpHead(head(kMaxHeaderFields)).value().request.Header("x49"), "a, a");
  try {
    ParseHttpHead(head(kMaxHeaderFields + 1));
    ADD_FAILURE() << "A head of too many fields was read.";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.GetStatus(), Refusal::kHeadTooLarge);
  }
}

}  // namespace
}  // namespace velmora::house
