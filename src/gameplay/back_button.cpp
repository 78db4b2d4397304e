/*
 * Sends the on-screen button and the back key to the same game controller call; the key's
 * subscription lasts from Start to Destroyed, which must name the same object and method.
 */
#include "gameplay/back_button.h"

#include "gameplay/game_controller_base.h"
#include "shell/escape_button_click_handler.h"

using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;

void BackButtonScript::BackButtonClick() { GameControllerBase::Instance->BackButtonClick(false); }

void EscapeFunctionGame::Start() { EscapeButtonClickHandler::Subscribe({*this, &EscapeFunctionGame::Back}); }

void EscapeFunctionGame::Destroyed() { EscapeButtonClickHandler::Unsubscribe({*this, &EscapeFunctionGame::Back}); }

void EscapeFunctionGame::Back() { GetObject().Get<BackButtonScript>().BackButtonClick(); }
