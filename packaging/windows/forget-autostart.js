// Run by the installer when the program is removed (and not replaced by a newer version):
// the Run values that start this very installed program go with it, under the user's key
// and, when the user may change it, the machine's. A value that starts another
// copy of the program stays. The installer's search finds the values (ZELMO_RUN_USER,
// ZELMO_RUN_MACHINE); each one found for this program becomes a registry row of the
// program's component for this removal, which the removal deletes as it deletes the
// component's own.
function forgetAutostart() {
  var program = (Session.Property("INSTALLDIR") + "Zelmo.exe").toLowerCase();
  var found = [["ZELMO_RUN_USER", 1]];
  // The machine's key only for a user who may change it: for others its deletion would fail.
  if (Session.Property("Privileged") != "") found.push(["ZELMO_RUN_MACHINE", 2]);
  for (var i = 0; i < found.length; i++) {
    // The program quotes its path when it holds a blank.
    var command = Session.Property(found[i][0]).replace(/^"([^"]*)"?$/, "$1");
    if (command.toLowerCase() != program) continue;
    var view = Session.Database.OpenView(
        "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('" +
        found[i][0] + "', " + found[i][1] +
        ", 'Software\\Microsoft\\Windows\\CurrentVersion\\Run', 'Zelmob.exe', 'Program') TEMPORARY");
    view.Execute();
    view.Close();
  }
  return 1;
}
