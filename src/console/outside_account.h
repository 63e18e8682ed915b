/*
 * Declares handlers that share the signature stored in the table of `outside` commands, so that
 * the table can point to them directly.
 */
#pragma once

#include <string>

namespace quartermile {

// Declarations are enough here, as both types are only passed by reference.
class Arguments;
class Driver;

// The `outside` commands about the player's social account, age and language.

std::string AcceptLogin(Driver& driver, Arguments& arguments);
std::string RefuseLogin(Driver& driver, Arguments& arguments);
std::string RevokeLogin(Driver& driver, Arguments& arguments);
std::string AnswerFriendsPermission(Driver& driver, Arguments& arguments);
std::string RetryConnection(Driver& driver, Arguments& arguments);
std::string SetPrivacy(Driver& driver, Arguments& arguments);
std::string SetBan(Driver& driver, Arguments& arguments);
std::string SetWrapperLanguages(Driver& driver, Arguments& arguments);
std::string AskForLanguage(Driver& driver, Arguments& arguments);

}  // namespace quartermile
