/*
 * Joins the splash view, the launch configuration handler and the controller, which comes last
 * because it is constructed with the other two.
 */
#pragma once

#include <QObject>

#include "startup/splash/LaunchConfigHandler.h"
#include "startup/splash/SplashController.h"
#include "startup/splash/SplashView.h"

namespace velmora {

class SplashScene : public Component {
  Q_OBJECT
  SUBVIEW(SplashView, splashView)

 private:
  LaunchConfigHandler launchConfigHandler_{*this};
  SplashController splashController_{*this, splashView, launchConfigHandler_};
};

}  // namespace velmora
