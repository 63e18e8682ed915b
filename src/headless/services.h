#pragma once

namespace quartermile {

class ContentFolder;
class Host;

/// Installs the stand-in of every native service. Throws `ContentError`.
void InstallServices(Host& host, const ContentFolder& content);

}  // namespace quartermile
