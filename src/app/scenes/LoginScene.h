/*
 * Ties the login view, its handlers and the controller together. The view and the Facebook handler
 * are given the controller before it is constructed, so their constructors may keep the reference
 * but not use it.
 */
#pragma once

#include <QObject>

#include "startup/login/FacebookHandler.h"
#include "startup/login/LoginController.h"
#include "startup/login/LoginHandler.h"
#include "startup/login/LoginView.h"

namespace velmora {

class LoginScene : public Component {
  Q_OBJECT
  SUBVIEW(LoginView, loginView, loginController_)

 public:
  LoginHandler loginHandler{*this};

 private:
  FacebookHandler facebookHandler_{*this, loginController_};
  LoginController loginController_{*this, loginView, loginHandler, facebookHandler_};
};

}  // namespace velmora
