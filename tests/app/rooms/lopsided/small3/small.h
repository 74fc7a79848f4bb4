/*
 * Declares s3 without a body, so callers need its definition when linking.
 */
#pragma once
int s3();
