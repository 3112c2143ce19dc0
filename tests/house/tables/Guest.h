/*
 * Stands in for a connected client: it calls procedures and sends table messages directly, and
 * collects what the house pushes back. Connect registers the object itself as the line, and Push
 * sorts each frame into notifications or table messages. Join has to come before Send, which looks
 * up the match by the stored table id.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/table/TableJoinData.h"
#include "common/table/TableProcedures.h"
#include "house/Services.h"

namespace velmora::house {

/// A person at the house's tables, online with no socket in between.
class Guest : private Connections::Line {
 public:
  struct Heard {
    std::string matchId;
    int opcode = 0;
    Json body;
  };

  Guest(Services& services, const std::string& name) : services_(services) {
    id = services.accounts.Create(Origin::Device, name).id;
    services.accounts.SetProfile(id, name, "avatar_1");
    Connect();
  }
  ~Guest() override { Close(); }

  void Connect() { services_.connections.Add(id, *this); }
  void Close() override {
    // The check lets the destructor call Close again after the line has already been closed.
    if (services_.connections.Find(id)) services_.connections.Remove(id);
  }

  Account Me() const { return services_.accounts.Get(id); }
  std::string Call(const std::string& procedure, const std::string& payload) {
    return services_.procedures.Call(procedure, Me(), payload);
  }

  /// Opens a table from the template at that place in the list, and returns its id.
  std::string Create(TableType type, int place = 0, bool vip = false) {
    // Lists the templates first and then creates a table from the chosen one; a place beyond the
    // list throws.
    const auto list = FromJson<SearchMatchDataRPCReturn>(Call("get_game_tables", ToJson(SearchGameTables{type, vip})));
    return FromJson<MatchId>(Call("create_game_table", ToJson(MatchId{list.dummy_matches.at(place).match_id})))
        .match_id;
  }

  void Join(const std::string& matchId) { table = services_.matches.Join(Me(), matchId); }
  void Send(int opcode, const std::string& body = "") { services_.matches.Find(table)->OnMessage(id, opcode, body); }

  TableJoinData Snapshot() {
    // The answer is pushed while Send is still running, so it can be read at once.
    Send(90, table);
    return FromJsonValue<TableJoinData>(Last(500));
  }

  void Sit(int seat, int64_t chips, bool autoBuyIn = false) {
    // Doubled braces stand for single ones in the format, so Sit(8, 2000) sends seat_no 8,
    // buy_in_amount 2000 and auto_buy_in false.
    Send(100,
         fmt::format(R"({{"seat_no_model":{{"seat_no":{}}},"buy_in_model":{{"buy_in_amount":{},"auto_buy_in":{}}}}})",
                     seat, chips, autoBuyIn));
  }

  /// The body of the latest message with that opcode; null if there was none.
  Json Last(int opcode) const {
    for (auto message = heard.rbegin(); message != heard.rend(); ++message) {
      if (message->opcode == opcode) return message->body;
    }
    return {};
  }

  /// The opcodes heard since the last call.
  std::vector<int> News() {
    std::vector<int> opcodes;
    // Moves a mark forward through heard and removes nothing, so Last still finds older messages.
    for (; reported_ < heard.size(); ++reported_) opcodes.push_back(heard[reported_].opcode);
    return opcodes;
  }

  std::string id;
  std::string table;
  std::vector<Heard> heard;
  std::vector<Json> notifications;

 private:
  void Push(const std::string& frame) override {
    const Json event = Json::Parse(frame);
    if (event["event"].AsText() == "notification") return notifications.push_back(event["notification"]);
    // The body is JSON text inside the JSON frame and needs a parse of its own.
    heard.push_back(
        {event["match_id"].AsText(), FromJsonValue<int>(event["opcode"]), Json::Parse(event["body"].AsText())});
  }
  const std::string& Token() const override { return id; }

  Services& services_;
  size_t reported_ = 0;
};

}  // namespace velmora::house
