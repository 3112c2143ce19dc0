/*
 * Sets up one club with a visitor in each position towards it, and gives the club tests short ways
 * to send requests and read the answers. The free functions build forms and messages for any
 * visitor, while the fixture's methods act on its current club. Setting up runs in a fixed order:
 * visitors, then the club, then the joining, adding and promoting done by the constructor.
 */
#pragma once

#include "../HouseTest.h"

namespace velmora::house {

/// The body of "create_group".
inline std::string Form(const std::string& id, const std::string& name, bool open = false, int maxCount = 5,
                        int minLevel = 1) {
  // The member count of 0 and the "bc_won" of 7 are false on purpose for a new club: the house
  // answers with its own figures.
  return Fill(
      R"({"id":"$","name":"$","description":"d","lang_tag":"en","open":$,"edge_count":0,"avatar_url":"club_avatar_2",)"
      R"("max_count":$,"metadata":{"min_player_level":$,"min_hands_won":0,"country":4,"bc_won":7}})",
      id, name, open, maxCount, minLevel);
}

inline std::string Found(Visitor& leader, const std::string& name, bool open = false) {
  // An empty id asks for a new club; a form with an id edits that club instead.
  return Json::Parse(leader.Rpc("create_group", Form("", name, open)))["club"]["id"].AsText();
}

/// The message's id, or the error.
inline std::string Write(Visitor& writer, const std::string& clubId, int type, const std::string& text,
                         const std::string& senderId = {}) {
  // The sender's name is false in every message, and a given senderId makes the sender false as
  // well.
  const std::string content =
      Fill(R"({"type":$,"msg":"$","sName":"The Bank","sId":"$"})", type, text, senderId.empty() ? writer.id : senderId);
  const std::string reply =
      writer.Ask(Fill(R"("op":"channel.write","channel_id":"$","content":$)", clubId, QuoteJson(content)));
  return reply.starts_with('{') ? Json::Parse(reply)["message_id"].AsText() : reply;
}

/// A closed club of five places, in a house whose own players keep out of it.
class ClubTest : public HouseTest {
 protected:
  ClubTest() {
    house.company.reset();
    // A closed club turns "join" into a request, and "add" is refused for someone who has not
    // asked. The applicant is left waiting, in state 3.
    for (Visitor* joiner : {&deputy, &member, &applicant}) Do(*joiner, "join");
    Do(leader, "add", {&deputy, &member});
    Do(leader, "promote", {&deputy});
  }

  static std::string IdList(const std::vector<const Visitor*>& users) {
    Json ids = Json::List();
    for (const Visitor* user : users) ids.Add(user->id);
    return ids.Dump();
  }

  std::string Do(Visitor& caller, const std::string& what, const std::vector<const Visitor*>& users = {}) {
    // The group is whatever the club field holds now, so a test that changes the field redirects
    // every later call.
    return caller.Post("groups." + what, Fill(R"({"group_id":"$","user_ids":$})", club, IdList(users)));
  }

  /// As "name state;" for each entry.
  std::string Roster() {
    std::string text;
    const Json list = Json::Parse(Do(stranger, "members"));
    for (const Json& entry : list["group_users"].Items()) {
      text += Fill("$ $;", entry["user"]["display_name"].AsText(), entry["state"].AsInteger());
    }
    return text;
  }

  static constexpr auto kFirstRoster = "Leader 0;Deputy 1;Member 2;Applicant 3;";
  static constexpr auto kDenied = "403 permission denied";

  Visitor& leader = Guest("Leader");
  Visitor& deputy = Guest("Deputy");
  Visitor& member = Guest("Member");
  Visitor& applicant = Guest("Applicant");
  Visitor& stranger = Guest("Stranger");
  // Must stay below the visitors: members are initialised in the order of declaration, and
  // founding needs the leader.
  std::string club = Found(leader, "TIGERS");
};

}  // namespace velmora::house
