// A file named by the game's literal ("\Audio\pop.wav", "\Mouse\Hand.ico"):
// the same path below the page.
export function assetUrl(literal) {
  return literal.split('\\').filter((part) => part !== '').map(encodeURIComponent).join('/');
}
