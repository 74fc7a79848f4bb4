#pragma once
// A folder that holds most of this tree.
int a();
int b();
int c();
int d();
