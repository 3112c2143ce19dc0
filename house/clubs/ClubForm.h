#pragma once

#include "house/Services.h"

namespace velmora::house {

/// Founds and edits clubs from what a client's form sends.
class ClubForm {
 public:
  explicit ClubForm(Services& services);

  /// Carries the new club's id.
  Event<std::string> OnFounded;

 private:
  CreateClubResponse Submit(const Account& caller, const Club& form);
  /// False if the founder cannot pay.
  bool Found(const Account& caller, const Club& club);
  void Edit(const Account& caller, const Club& club);
  void Store(const Club& club);

  Services& services_;
  Clubs& clubs_;
};

}  // namespace velmora::house
