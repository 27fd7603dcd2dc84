import { ArrowLeft } from 'lucide-react';

export interface IdentityAppProps {
  onDecoration: () => void;
  onWedding: () => void;
}

export default function IdentityApp({ onDecoration, onWedding }: IdentityAppProps) {
  return (
    <div className="identity-app">
      <header className="identity-header">
        <div className="identity-brand">Photos d’identité</div>
        <button type="button" className="identity-back" onClick={onDecoration}>
          <ArrowLeft size={17} /> Kadrelle
        </button>
        <button type="button" className="identity-back" onClick={onWedding}>
          ❀ Faire-part mariage
        </button>
      </header>
    </div>
  );
}
