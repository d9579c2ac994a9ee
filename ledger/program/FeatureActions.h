#pragma once

// Registers the actions of every feature the main window's commands open: the program, records,
// payroll, VAT-7, remote storage and JPK. The program and the tests that walk its windows call
// this one function, so a feature added here is walked too.
void RegisterFeatureActions();
